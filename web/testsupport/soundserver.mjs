// A sound server of the test's own for a browser to play into: PulseAudio with one null sink,
// which takes the sound and plays it nowhere, on a socket in a folder of its own. A browser with
// no sound server at all may never start its audio, which no player's would.

import { execFile, spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { until } from './remote.mjs';

const run = promisify(execFile);

// Starts the server; env is what a browser needs to find it, streams() counts the sounds playing
// into it, close() stops it and removes its folder.
export async function startSoundServer() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'nightcone-sound-'));
  const socket = path.join(folder, 'native');
  const env = { ...process.env, HOME: folder, XDG_RUNTIME_DIR: folder, PULSE_RUNTIME_PATH: folder };
  const server = spawn('pulseaudio', [
    '-n', '--daemonize=no', '--exit-idle-time=-1', '--use-pid-file=no', '--disable-shm=yes',
    '--log-level=error', '-L', 'module-null-sink sink_name=nowhere',
    '-L', `module-native-protocol-unix socket=${socket} auth-anonymous=1`,
  ], { env, stdio: 'ignore' });
  const clientEnv = { ...process.env, PULSE_SERVER: `unix:${socket}` };
  await until('PulseAudio', async () => (await run('pactl', ['info'], { env: clientEnv })).stdout,
              10000, 'the sound server start');
  return {
    env: clientEnv,
    streams: async () => {
      const { stdout } = await run('pactl', ['list', 'short', 'sink-inputs'], { env: clientEnv });
      return stdout.split('\n').filter(Boolean).length;
    },
    close: async () => {
      if (server.exitCode === null) {
        const ended = new Promise((resolve) => server.once('exit', resolve));
        server.kill();
        await ended;
      }
      fs.rmSync(folder, { recursive: true, force: true });
    },
  };
}
