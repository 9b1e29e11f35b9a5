// astronomy-engine's sunrise and sunset, timed inside Node as PyEphem times itself: SearchRiseSet
// up and down from a local midnight (the upper limb on the refracted horizon), for either
//   node astronomy_engine_sunrise.js MODULE_FOLDER dates COUNT ROUNDS
// the benchmark's scattered dates (place and date number i as sunrise_date_bench.cpp makes
// them), printing the median microseconds per date and a checksum of the instants; or
//   node astronomy_engine_sunrise.js MODULE_FOLDER range LATITUDE LONGITUDE MIDNIGHT_MS DAYS ROUNDS
// a run of days at one place from the Unix milliseconds of the first local midnight (a day
// apart), printing the median seconds for the run and a checksum.
const Astronomy = require(process.argv[2]);
const mode = process.argv[3];
const DAY_MS = 86400000;

function riseAndSet(observer, date) {
  let total = 0;
  const rise = Astronomy.SearchRiseSet(Astronomy.Body.Sun, observer, +1, date, 1);
  if (rise) total += rise.ut;
  const set = Astronomy.SearchRiseSet(Astronomy.Body.Sun, observer, -1, date, 1);
  if (set) total += set.ut;
  return total;
}

const requests = [];
let rounds;
if (mode === 'dates') {
  const count = Number(process.argv[4]);
  rounds = Number(process.argv[5]);
  for (let i = 0; i < count; i++) {
    const latitude = -60 + ((i * 37) % 121);
    const longitude = -180 + ((i * 97) % 360);
    const offsetHours = Math.round(longitude / 15);
    const midnight = Date.UTC(2000, 0, 1) + ((i * 13) % 18262) * DAY_MS - offsetHours * 3600000;
    requests.push([new Astronomy.Observer(latitude, longitude, 0), new Date(midnight)]);
  }
} else {
  const observer = new Astronomy.Observer(Number(process.argv[4]), Number(process.argv[5]), 0);
  const first = Number(process.argv[6]);
  const days = Number(process.argv[7]);
  rounds = Number(process.argv[8]);
  for (let day = 0; day < days; day++) requests.push([observer, new Date(first + day * DAY_MS)]);
}

function run() {
  let total = 0;
  for (const [observer, date] of requests) total += riseAndSet(observer, date);
  return total;
}

// Once to let the JIT compile the loop, then the timed rounds.
run();
const times = [];
let total = 0;
for (let round = 0; round < rounds; round++) {
  const start = process.hrtime.bigint();
  total = run();
  times.push(Number(process.hrtime.bigint() - start) / 1e9);
}
times.sort((a, b) => a - b);
const median = times[Math.floor(times.length / 2)];
console.log(mode === 'dates' ? (median * 1e6) / requests.length : median, total);
