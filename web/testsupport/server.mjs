// A plain static file server for the test, as most hosts have one: no compression, and the
// validators every such server sends (Last-Modified, ETag). It listens on 127.0.0.1 and a port
// the system picks (or the one given, to serve a folder again at the same address), and counts
// what it is asked and what it sends: requests by path, the files it sent whole by path (a
// request the browser makes to check a file it has, answered "not modified", sends none), and
// their bytes. Asked to, it compresses text as many hosts do (gzip, for a browser that takes it);
// what is compressed already, as the packs and the pictures, it sends as it is.

import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.mp3': 'audio/mpeg',
  '.webmanifest': 'application/manifest+json',
};
const COMPRESSED_TYPES = /^(text\/|application\/manifest\+json)/;

export function serveFolder(folder, port = 0, { gzip = false } = {}) {
  const requests = {};
  const downloads = {};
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
    downloads[name] = (downloads[name] || 0) + 1;
    const headers = { 'Content-Type': type, 'Last-Modified': stat.mtime.toUTCString(), ETag: etag };
    if (gzip && COMPRESSED_TYPES.test(type) && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      const body = zlib.gzipSync(fs.readFileSync(file));
      bytesSent += body.length;
      response.writeHead(200, { ...headers, 'Content-Encoding': 'gzip', 'Content-Length': body.length,
                                Vary: 'Accept-Encoding' }).end(body);
      return;
    }
    response.writeHead(200, { ...headers, 'Content-Length': stat.size });
    const stream = fs.createReadStream(file);
    stream.on('data', (chunk) => { bytesSent += chunk.length; });
    stream.pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(port, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}`,
        // By path since the server started: requests, and files sent whole; all bytes sent.
        requests: () => ({ ...requests }),
        downloads: () => ({ ...downloads }),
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
