// A static server for the browser site on 127.0.0.1, compressing with gzip as a web host would,
// so that what the browser downloads is what a phone would. It counts the bytes it sends.
//   node serve.mjs SITE [PORT]
import { createServer } from 'node:http';
import { readdir, readFile, stat } from 'node:fs/promises';
import { extname, join, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';
import { pathToFileURL } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
};

// Compressed once per file version.
const compressed = new Map();

async function body(file, gzip) {
  const info = await stat(file);
  if (!info.isFile()) return null;
  const raw = await readFile(file);
  if (!gzip) return { bytes: raw };
  const key = file + ':' + info.mtimeMs;
  if (!compressed.has(key)) compressed.set(key, gzipSync(raw, { level: 9 }));
  return { bytes: compressed.get(key), encoding: 'gzip' };
}

export async function startServer(site, port = 0) {
  const root = resolve(site);
  // Compressing up front keeps the first page load from waiting on it.
  for (const name of await readdir(root)) await body(join(root, name), true).catch(() => null);
  const stats = { bytesSent: 0, requests: 0 };
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = resolve(join(root, path.endsWith('/') ? path + 'index.html' : path));
    // Only files inside the site are served.
    if ((file !== root && !file.startsWith(root + sep)) || !['GET', 'HEAD'].includes(request.method)) {
      response.writeHead(404).end();
      return;
    }
    const gzip = /\bgzip\b/.test(request.headers['accept-encoding'] || '');
    const found = await body(file, gzip).catch(() => null);
    if (!found) {
      response.writeHead(404).end();
      return;
    }
    const headers = {
      'Content-Type': types[extname(file)] || 'application/octet-stream',
      'Content-Length': found.bytes.length,
      'Cache-Control': 'no-cache',
    };
    if (found.encoding) headers['Content-Encoding'] = found.encoding;
    response.writeHead(200, headers);
    stats.requests += 1;
    if (request.method === 'HEAD') return response.end();
    stats.bytesSent += found.bytes.length;
    response.end(found.bytes);
  });
  return new Promise((done, failed) => {
    server.once('error', failed);
    server.listen(port, '127.0.0.1', () => {
      done({
        url: `http://127.0.0.1:${server.address().port}/`,
        stats,
        close: () => new Promise((closed) => server.close(closed)),
      });
    });
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [site, port] = process.argv.slice(2);
  if (!site) {
    console.error('usage: node serve.mjs SITE [PORT]');
    process.exit(2);
  }
  const server = await startServer(site, Number(port || 8080));
  console.log(`Serving ${site} at ${server.url} (Ctrl-C stops)`);
}
