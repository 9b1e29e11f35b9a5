// astronomy-engine's sun at random places and instants of 2000-2049, timed inside Node as PyEphem
// times itself: Equator (of date, with aberration, from the observer) then Horizon, unrefracted.
// Prints the microseconds per position and a checksum of the azimuths.
//   node bench/peers/astronomy_engine_sun.js MODULE_FOLDER COUNT
const Astronomy = require(process.argv[2]);
const count = Number(process.argv[3]);

// A fixed linear congruential sequence, so that every run times the same positions.
let seed = 2026;
function random() {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return seed / 2147483648;
}

const first = Date.UTC(2000, 0, 1);
const span = Date.UTC(2050, 0, 1) - first;
const requests = [];
for (let i = 0; i < count; i++) {
  requests.push([random() * 132 - 66, random() * 360 - 180, new Date(first + random() * span)]);
}

function positions() {
  let total = 0;
  for (const [latitude, longitude, date] of requests) {
    const observer = new Astronomy.Observer(latitude, longitude, 0);
    const equator = Astronomy.Equator(Astronomy.Body.Sun, date, observer, true, true);
    total += Astronomy.Horizon(date, observer, equator.ra, equator.dec, null).azimuth;
  }
  return total;
}

// Once to let the JIT compile the loop, then timed.
positions();
const start = process.hrtime.bigint();
const total = positions();
console.log(Number(process.hrtime.bigint() - start) / 1e3 / count, total);
