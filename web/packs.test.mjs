// A pack opened as its bytes come, in Node's own streams (no browser): whatever pieces the network
// cuts it into, it opens to the files it holds; a download that breaks off is told from a pack
// that came damaged, and a damaged pack stops its download.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

const packsScript = fs.readFileSync(path.join(path.dirname(fileURLToPath(import.meta.url)), 'packs.js'), 'utf8');
// eslint-disable-next-line no-new-func
const gamePacks = new Function(`${packsScript}\nreturn gamePacks;`)();

// Bytes that hardly compress, so that the compressed pack comes in many pieces too.
function noise(length) {
  const bytes = Buffer.alloc(length);
  let seed = 1;
  for (let at = 0; at < length; at++) {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    bytes[at] = seed >> 16;
  }
  return bytes;
}

const FILES = { '/assets/a.bmp': noise(70000), '/assets/b.txt': Buffer.from('night\n') };

function unpackedPack() {
  const entries = Object.entries(FILES).map(([name, bytes]) => [name, bytes.length]);
  const line = Buffer.from(`${JSON.stringify({ build: '0123456789abcdef', files: entries })}\n`);
  return Buffer.concat([line, ...Object.values(FILES)]);
}

// A download of the bytes in pieces of the given size (or of piece(nth) for the nth piece), each
// in a task of its own as from a network; it breaks off after breakAt bytes, if given.
// cancelled() tells whether the reader stopped it.
function download(bytes, piece, breakAt = Infinity) {
  const pieceSize = typeof piece === 'function' ? piece : () => piece;
  let at = 0;
  let nth = 0;
  let cancelled = false;
  const body = new ReadableStream({
    async pull(controller) {
      await new Promise((resolve) => setTimeout(resolve, 0));
      if (at >= breakAt) {
        controller.error(new TypeError('network error'));
      } else if (at >= bytes.length) {
        controller.close();
      } else {
        const size = pieceSize(nth++);
        controller.enqueue(new Uint8Array(bytes.subarray(at, at + size)));
        at += size;
      }
    },
    cancel() { cancelled = true; },
  });
  return { body, cancelled: () => cancelled, sent: () => at };
}

function filesOf(pack) {
  return Object.fromEntries(Object.entries(pack.files).map(([name, bytes]) => [name, Buffer.from(bytes)]));
}

test('a pack opens as it comes, in any pieces, compressed or unpacked by the server already', async () => {
  const packed = zlib.gzipSync(unpackedPack());
  const cases = [
    { name: 'compressed, a byte a piece for a start', bytes: packed, piece: (nth) => (nth < 3 ? 1 : 4099) },
    { name: 'compressed, in odd pieces', bytes: packed, piece: 4099 },
    { name: 'compressed, in one piece', bytes: packed, piece: packed.length },
    { name: 'unpacked by the server, in odd pieces', bytes: unpackedPack(), piece: 1021 },
  ];
  for (const { name, bytes, piece } of cases) {
    let counted = 0;
    const pack = await gamePacks.openAsItComes(download(bytes, piece).body, (n) => { counted += n; });
    assert.equal(pack.build, '0123456789abcdef', name);
    assert.deepEqual(filesOf(pack), FILES, name);
    assert.equal(counted, bytes.length, `${name}: every byte counted once`);
  }
});

test('a download that breaks off is no damaged pack; a damaged pack stops its download', async () => {
  const packed = zlib.gzipSync(unpackedPack());
  await assert.rejects(gamePacks.openAsItComes(download(packed, 512, packed.length >> 1).body, () => {}),
                       (error) => error.downloadBroke === true);

  const damaged = Buffer.from(packed);
  // The first block's header, just after the gzip header.
  for (let at = 10; at < 16; at++) damaged[at] ^= 0xff;
  const coming = download(damaged, 1024);
  await assert.rejects(gamePacks.openAsItComes(coming.body, () => {}),
                       (error) => !error.downloadBroke && /cut short or its compression is damaged/.test(error.message));
  assert.ok(coming.cancelled(), 'the damaged download goes on');
  assert.ok(coming.sent() < damaged.length, 'the damaged download was read to its end');

  const cut = packed.subarray(0, packed.length - 100);
  await assert.rejects(gamePacks.openAsItComes(download(cut, 1000).body, () => {}),
                       /cut short or its compression is damaged/);
});
