// A static server for the browser site on 127.0.0.1, as a web host would serve it: the brotli or
// gzip copy the build wrote beside a file when the browser takes it, files named by their content
// kept for a year, the page and its worker checked with the browser on each visit (an ETag, so an
// unchanged file costs a round trip and no body). It counts the bytes it sends.
//   node serve.mjs SITE [PORT]
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};
// Best first, as the browser's Accept-Encoding allows.
const encodings = [['br', '.br'], ['gzip', '.gz']];
const contentNamed = /\.[0-9a-f]{12}\.[a-z]+$/;

async function readIfFile(file) {
  const info = await stat(file).catch(() => null);
  return info && info.isFile() ? readFile(file) : null;
}

// The copy to send for `file`: the best compressed one the browser accepts, else the file itself.
async function chooseBody(file, accepted) {
  for (const [encoding, suffix] of encodings) {
    if (!accepted.includes(encoding)) continue;
    const bytes = await readIfFile(file + suffix);
    if (bytes) return { bytes, encoding };
  }
  const bytes = await readIfFile(file);
  return bytes && { bytes };
}

function acceptedEncodings(request) {
  return (request.headers['accept-encoding'] || '').split(',').map((part) => part.trim().split(';')[0]);
}

export async function startServer(site, port = 0) {
  const root = resolve(site);
  const stats = { bytesSent: 0, requests: 0 };
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = resolve(join(root, path.endsWith('/') ? path + 'index.html' : path));
    // Only files inside the site are served, never their compressed copies by name.
    const inside = file === root || file.startsWith(root + sep);
    if (!inside || /\.(br|gz)$/.test(file) || !['GET', 'HEAD'].includes(request.method)) {
      response.writeHead(404).end();
      return;
    }
    const found = await chooseBody(file, acceptedEncodings(request)).catch(() => null);
    if (!found) {
      response.writeHead(404).end();
      return;
    }
    const etag = '"' + createHash('sha256').update(found.bytes).digest('hex').slice(0, 20) + '"';
    const headers = {
      'Content-Type': types[extname(file)] || 'application/octet-stream',
      'Cache-Control': contentNamed.test(file) ? 'public, max-age=31536000, immutable' : 'no-cache',
      ETag: etag,
      Vary: 'Accept-Encoding',
    };
    if (found.encoding) headers['Content-Encoding'] = found.encoding;
    stats.requests += 1;
    if (request.headers['if-none-match'] === etag) {
      response.writeHead(304, headers).end();
      return;
    }
    headers['Content-Length'] = found.bytes.length;
    response.writeHead(200, headers);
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
        close: () => new Promise((closed) => { server.closeAllConnections(); server.close(closed); }),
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
