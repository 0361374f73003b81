// A plain static file server for the test, as most hosts have one: no compression, and the
// validators every such server sends (Last-Modified, ETag). It listens on 127.0.0.1 and a port
// the system picks (or the one given, to serve a folder again at the same address), and counts
// what it sends: requests and bytes by path.

import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.mp3': 'audio/mpeg',
  '.webmanifest': 'application/manifest+json',
};

export function serveFolder(folder, port = 0) {
  const requests = {};
  let bytesSent = 0;
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    requests[name] = (requests[name] || 0) + 1;
    const file = path.join(folder, path.normalize(name));
    if (!file.startsWith(folder + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const stat = fs.statSync(file);
    const type = TYPES[path.extname(file)] || 'application/octet-stream';
    const etag = `"${stat.size}-${stat.mtimeMs}"`;
    if (request.headers['if-none-match'] === etag) {
      response.writeHead(304, { ETag: etag }).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': type, 'Content-Length': stat.size,
      'Last-Modified': stat.mtime.toUTCString(), ETag: etag,
    });
    const stream = fs.createReadStream(file);
    stream.on('data', (chunk) => { bytesSent += chunk.length; });
    stream.pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(port, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}`,
        // Requests by path since the server started, and the bytes of the files it sent.
        requests: () => ({ ...requests }),
        bytesSent: () => bytesSent,
        // Open connections end too: the page finds the server gone, as with no network.
        close: () => new Promise((done) => {
          server.close(done);
          server.closeAllConnections();
        }),
      });
    });
  });
}
