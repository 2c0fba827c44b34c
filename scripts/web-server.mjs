// Serves the web build (build/web) over http with the right types and gzip, for `make serve-web`
// and the browser tests. Nothing but Node's own modules.
//
//   node scripts/web-server.mjs [--port 8080] [--host 127.0.0.1] [--root build/web]
//
// --host 0.0.0.0 lets a phone on the same network open it. The tests also mount other folders
// (tests/e2e at /e2e/) and a connectivity endpoint at /generate_204 (answering 204, or 500 to its
// first N requests), the way the desktop's connectivity_server does.
import {createServer} from 'node:http';
import {existsSync, readFileSync, statSync} from 'node:fs';
import {extname, join, normalize, resolve} from 'node:path';
import {networkInterfaces} from 'node:os';
import {gzipSync} from 'node:zlib';
import {fileURLToPath} from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.script': 'text/plain; charset=utf-8',
};
const compressible = new Set(['.html', '.js', '.mjs', '.wasm', '.data', '.json', '.webmanifest', '.svg', '.script']);

/// Starts the server; resolves with {server, port, url, endpoint}. mounts maps URL prefixes to folders.
export function serve({root, port = 0, host = '127.0.0.1', mounts = {}, failFirst = 0, log = false}) {
  const gzipped = new Map();
  const endpoint = {requests: 0, failFirst};
  const server = createServer((request, response) => {
    const url = new URL(request.url, 'http://localhost');
    const path = decodeURIComponent(url.pathname);
    if (log) console.log(`${request.method} ${path}`);
    response.setHeader('Cache-Control', 'no-cache');
    if (path === '/generate_204') {
      endpoint.requests += 1;
      response.writeHead(endpoint.requests <= endpoint.failFirst ? 500 : 204);
      response.end();
      return;
    }
    let folder = root;
    let relative = path;
    for (const [prefix, dir] of Object.entries(mounts)) {
      if (path.startsWith(prefix)) {
        folder = dir;
        relative = path.slice(prefix.length - 1);
        break;
      }
    }
    const file = normalize(join(folder, relative === '/' ? '/index.html' : relative));
    if (!file.startsWith(resolve(folder)) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404, {'Content-Type': 'text/plain'});
      response.end('not found\n');
      return;
    }
    const ext = extname(file);
    const headers = {'Content-Type': types[ext] || 'application/octet-stream'};
    let body = readFileSync(file);
    if (compressible.has(ext) && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      const key = `${file}:${statSync(file).mtimeMs}`;
      if (!gzipped.has(key)) gzipped.set(key, gzipSync(body, {level: 9}));
      body = gzipped.get(key);
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  return new Promise((done) => {
    server.listen(port, host, () => {
      const actual = server.address().port;
      done({server, port: actual, url: `http://${host === '0.0.0.0' ? '127.0.0.1' : host}:${actual}/`, endpoint});
    });
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const option = (name, fallback) => {
    const i = args.indexOf(name);
    return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
  };
  const root = resolve(option('--root', 'build/web'));
  if (!existsSync(join(root, 'index.html'))) {
    console.error(`web-server: no page in ${root} (make web builds it)`);
    process.exit(1);
  }
  const host = option('--host', '127.0.0.1');
  const {port} = await serve({root, port: Number(option('--port', 8080)), host, log: args.includes('--log')});
  console.log(`Serving ${root} on http://${host === '0.0.0.0' ? 'localhost' : host}:${port}/`);
  if (host === '0.0.0.0') {
    for (const addresses of Object.values(networkInterfaces())) {
      for (const a of addresses) {
        if (a.family === 'IPv4' && !a.internal) console.log(`  from a phone on the same network: http://${a.address}:${port}/`);
      }
    }
  }
}
