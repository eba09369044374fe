// Times break_infinity.js on the operand file the C++ benchmark wrote, and prints operations per second as JSON:
// the median of several timed repetitions, each pass folding every result into a checksum.
"use strict";
const fs = require("fs");
const Decimal = require("break_infinity.js");

const lines = fs.readFileSync(process.argv[2], "utf8").trim().split("\n");
const a = [];
const b = [];
const texts = [];
for (const line of lines) {
    const [am, ae, bm, be, text] = line.split(" ");
    a.push(Decimal.fromMantissaExponent(Number(am), Number(ae)));
    b.push(Decimal.fromMantissaExponent(Number(bm), Number(be)));
    texts.push(text);
}
const n = a.length;

const ops = {
    add: () => { let s = 0; for (let i = 0; i < n; i++) s += a[i].add(b[i]).e; return s; },
    mul: () => { let s = 0; for (let i = 0; i < n; i++) s += a[i].mul(b[i]).e; return s; },
    cmp: () => { let s = 0; for (let i = 0; i < n; i++) s += a[i].lt(b[i]) ? 1 : 0; return s; },
    parse: () => { let s = 0; for (let i = 0; i < n; i++) s += new Decimal(texts[i]).e; return s; },
    text: () => { let s = 0; for (let i = 0; i < n; i++) s += a[i].toExponential(3).length; return s; },
};

// Runs passes over the whole set until `seconds` have gone, and gives operations per second.
function rate(op, seconds) {
    let passes = 0;
    let sink = 0;
    const start = process.hrtime.bigint();
    const limit = BigInt(Math.round(seconds * 1e9));
    let elapsed = 0n;
    while (elapsed < limit) {
        sink += op();
        passes++;
        elapsed = process.hrtime.bigint() - start;
    }
    if (sink === -1) console.error("unreachable");
    return (passes * n) / (Number(elapsed) / 1e9);
}

const repetitions = 7;

function median(values) {
    const sorted = [...values].sort((x, y) => x - y);
    return sorted[Math.floor(sorted.length / 2)];
}

const result = {};
for (const [name, op] of Object.entries(ops)) {
    rate(op, 0.5); // warm-up: let the JIT settle
    const rates = [];
    for (let r = 0; r < repetitions; r++) rates.push(rate(op, 0.5));
    result[name] = median(rates);
}
console.log(JSON.stringify(result));
