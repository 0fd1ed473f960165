// Packs the linked game into the site a static server serves: every file but the page and its
// service worker is named by its content, so a browser may keep it for ever and two builds never
// share a name; the page and the worker name the files of their own build; brotli and gzip copies
// lie beside each file that compresses.
//   node pack-site.mjs RAW SITE     RAW holds tryvaro.js, tryvaro.wasm and icon-N.png
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const templates = dirname(fileURLToPath(import.meta.url));
const iconSizes = [32, 180, 192, 512];
const themeColour = '#0f381f';
// What the packer writes, and so what it may remove from an earlier build.
const packedName = /^(index\.html|sw\.js|tryvaro\.[0-9a-f]{12}\.(js|wasm|webmanifest)|icon-\d+\.[0-9a-f]{12}\.png)(\.br|\.gz)?$/;
const compressible = /\.(html|js|wasm|webmanifest)$/;

const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');

function hashedName(base, extension, bytes) {
  return `${base}.${sha256(bytes).slice(0, 12)}.${extension}`;
}

function fill(template, values) {
  return template.replace(/@([A-Z0-9_]+)@/g, (whole, key) => {
    if (!(key in values)) throw new Error(`No value for ${whole}`);
    return String(values[key]);
  });
}

function manifest(icons) {
  return JSON.stringify({
    name: 'Tryvaro',
    short_name: 'Tryvaro',
    description: 'Five-a-side rugby: run, pass, tackle, convert.',
    start_url: './',
    scope: './',
    display: 'standalone',
    orientation: 'portrait',
    background_color: themeColour,
    theme_color: themeColour,
    icons: [192, 512].map((size) => ({ src: icons[size], sizes: `${size}x${size}`, type: 'image/png' })),
  }, null, 2) + '\n';
}

function compressed(bytes) {
  const brotli = brotliCompressSync(bytes, {
    params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  });
  return { br: brotli, gz: gzipSync(bytes, { level: 9 }) };
}

// The site's files by name, from the linked game in `raw`.
function siteFiles(raw) {
  const files = new Map();
  const add = (name, bytes) => { files.set(name, bytes); return name; };
  const hashed = (base, extension, bytes) => add(hashedName(base, extension, bytes), bytes);
  const icons = Object.fromEntries(iconSizes.map((size) => {
    const bytes = readFileSync(join(raw, `icon-${size}.png`));
    return [size, hashed(`icon-${size}`, 'png', bytes)];
  }));
  const script = hashed('tryvaro', 'js', readFileSync(join(raw, 'tryvaro.js')));
  const wasmBytes = readFileSync(join(raw, 'tryvaro.wasm'));
  const wasm = hashed('tryvaro', 'wasm', wasmBytes);
  const webManifest = hashed('tryvaro', 'webmanifest', Buffer.from(manifest(icons)));
  // One build is the set of its files: any change to one is a new build.
  const build = sha256([...files.keys()].sort().join('\n')).slice(0, 12);
  const page = add('index.html', Buffer.from(fill(readFileSync(join(templates, 'index.html.in'), 'utf8'), {
    BUILD: build, SCRIPT: script, WASM: wasm, WASM_BYTES: wasmBytes.length, MANIFEST: webManifest,
    ICON_32: icons[32], ICON_180: icons[180], THEME: themeColour,
  })));
  // The worker keeps the page under the site's own address, as it is asked for.
  const kept = [...files.entries()].map(([name, bytes]) => ({ url: name === page ? './' : name, sha256: sha256(bytes) }));
  add('sw.js', Buffer.from(fill(readFileSync(join(templates, 'sw.js.in'), 'utf8'), {
    BUILD: build, FILES: JSON.stringify(kept, null, 2),
  })));
  return { files, build };
}

export function packSite(raw, site) {
  const { files, build } = siteFiles(resolve(raw));
  mkdirSync(site, { recursive: true });
  for (const name of readdirSync(site)) if (packedName.test(name)) rmSync(join(site, name));
  for (const [name, bytes] of files) {
    writeFileSync(join(site, name), bytes);
    if (!compressible.test(name)) continue;
    for (const [encoding, smaller] of Object.entries(compressed(bytes)))
      if (smaller.length < bytes.length) writeFileSync(join(site, `${name}.${encoding}`), smaller);
  }
  return build;
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [raw, site] = process.argv.slice(2);
  if (!raw || !site) {
    console.error('usage: node pack-site.mjs RAW SITE');
    process.exit(2);
  }
  console.log(`Site ${site}: build ${packSite(raw, site)}`);
}
