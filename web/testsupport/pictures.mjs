// Screens as RGBA pixels: reading the desktop game's BMP screenshots, writing a BMP to look at,
// and comparing at the precision of the game's 16-bit 5-6-5 screen.

import fs from 'node:fs';

export const SCREEN_WIDTH = 320;
export const SCREEN_HEIGHT = 240;

// Red and blue keep 5 bits on the 16-bit screen, green 6: one step of those is 8 and 4.
const CHANNEL_STEPS = [8, 4, 8];

// SDL_SaveBMP's uncompressed 24- or 32-bit BMP into { width, height, rgba }.
export function readBmp(bytes) {
  if (bytes.toString('latin1', 0, 2) !== 'BM') throw new Error('not a BMP file');
  const offset = bytes.readUInt32LE(10);
  const width = bytes.readInt32LE(18);
  const storedHeight = bytes.readInt32LE(22);
  const bits = bytes.readUInt16LE(28);
  const compression = bytes.readUInt32LE(30);
  if ((bits !== 24 && bits !== 32) || (compression !== 0 && compression !== 3)) {
    throw new Error(`unsupported BMP: ${bits} bits, compression ${compression}`);
  }
  const height = Math.abs(storedHeight);
  const bytesPerPixel = bits / 8;
  const rowSize = Math.ceil((width * bytesPerPixel) / 4) * 4;
  const rgba = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; y++) {
    const row = offset + (storedHeight > 0 ? height - 1 - y : y) * rowSize;
    for (let x = 0; x < width; x++) {
      const from = row + x * bytesPerPixel;
      const to = (y * width + x) * 4;
      rgba[to] = bytes[from + 2];
      rgba[to + 1] = bytes[from + 1];
      rgba[to + 2] = bytes[from];
      rgba[to + 3] = 255;
    }
  }
  return { width, height, rgba };
}

export function writeBmp(file, { width, height, rgba }) {
  const rowSize = Math.ceil((width * 3) / 4) * 4;
  const bytes = Buffer.alloc(54 + rowSize * height);
  bytes.write('BM', 0, 'latin1');
  bytes.writeUInt32LE(bytes.length, 2);
  bytes.writeUInt32LE(54, 10);
  bytes.writeUInt32LE(40, 14);
  bytes.writeInt32LE(width, 18);
  bytes.writeInt32LE(height, 22);
  bytes.writeUInt16LE(1, 26);
  bytes.writeUInt16LE(24, 28);
  for (let y = 0; y < height; y++) {
    const row = 54 + (height - 1 - y) * rowSize;
    for (let x = 0; x < width; x++) {
      const from = (y * width + x) * 4;
      bytes[row + x * 3] = rgba[from + 2];
      bytes[row + x * 3 + 1] = rgba[from + 1];
      bytes[row + x * 3 + 2] = rgba[from];
    }
  }
  fs.writeFileSync(file, bytes);
}

// The number of pixels where a channel differs from the other picture's by a 16-bit step or more.
export function countDifferences(picture, expected) {
  if (picture.width !== expected.width || picture.height !== expected.height) {
    return Math.max(picture.width * picture.height, expected.width * expected.height);
  }
  let differences = 0;
  for (let i = 0; i < picture.rgba.length; i += 4) {
    for (let channel = 0; channel < 3; channel++) {
      if (Math.abs(picture.rgba[i + channel] - expected.rgba[i + channel]) >= CHANNEL_STEPS[channel]) {
        differences++;
        break;
      }
    }
  }
  return differences;
}

// Pixels the game's colour key would have hidden: those a 5-6-5 screen stores as magenta.
export function countMagenta({ rgba }) {
  let count = 0;
  for (let i = 0; i < rgba.length; i += 4) {
    if (rgba[i] >= 248 && rgba[i + 1] < 4 && rgba[i + 2] >= 248) count++;
  }
  return count;
}
