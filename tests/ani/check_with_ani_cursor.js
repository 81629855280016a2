// An independent check, not part of the build: install the ani-cursor package
// in a folder git ignores (for example build/ani-check: npm init -y; npm
// install ani-cursor), copy this file there and run it with node.
//
// Reads an animated cursor with the ani-cursor package and compares it with
// the frame files it was made from: node check.js FILE.ani RATE FRAME...
const fs = require("fs");
const { parseAni } = require("ani-cursor/dist/parser");
const { convertAniBinaryToCSS } = require("ani-cursor");
global.window = { btoa: (s) => Buffer.from(s, "binary").toString("base64") };

const [file, rate, ...frames] = process.argv.slice(2);
const data = new Uint8Array(fs.readFileSync(file));
const ani = parseAni(data);
const expected = frames.map((f) => fs.readFileSync(f));
// riff-file hands out an odd chunk with its pad byte: one trailing zero is the pad.
const same = (got, want) => Buffer.compare(got, want) === 0 ||
  (want.length % 2 === 1 && got.length === want.length + 1 && got[want.length] === 0 &&
   Buffer.compare(got.subarray(0, want.length), want) === 0);
const framesMatch = ani.images.map((img, i) => same(Buffer.from(img), expected[i]));
const css = convertAniBinaryToCSS("#x", data);
const urls = [...css.matchAll(/base64,([A-Za-z0-9+/=]+)\)/g)].map((m) => Buffer.from(m[1], "base64"));
const result = {
  file,
  nFrames: ani.metadata.nFrames,
  nSteps: ani.metadata.nSteps,
  iDispRate: ani.metadata.iDispRate,
  rateChunk: ani.rate,
  seqChunk: ani.seq,
  title: ani.title,
  artist: ani.artist,
  imagesRead: ani.images.length,
  framesMatch,
  cssFramesMatch: urls.map((u, i) => same(u, expected[i])),
  durationMs: Number((css.match(/ ([0-9.]+)ms /) || [])[1]),
};
result.ok = result.nFrames === frames.length && result.imagesRead === frames.length &&
  result.iDispRate === Number(rate) && framesMatch.every(Boolean) &&
  result.cssFramesMatch.length === frames.length && result.cssFramesMatch.every(Boolean);
console.log(JSON.stringify(result));
process.exit(result.ok ? 0 : 1);
