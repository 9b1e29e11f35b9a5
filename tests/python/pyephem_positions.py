"""PyEphem 4.1.4's sun, made by tests/python/pyephem_figures.py:

    /usr/bin/python3 tests/python/pyephem_figures.py > tests/python/pyephem_positions.py

Each row: name, latitude, longitude, height [m], instant (UTC), apparent elevation at
1013.25 hPa and 12 C, geometric elevation, azimuth [degrees].
"""

PRESSURE_PA = 101325.0
TEMPERATURE_C = 12.0

POSITIONS = [
    ('Toronto, midsummer noon', 43.6532, -79.3832, 76, '2026-06-21T16:00:00', 64.029834, 64.022006, 134.671181),
    ('Toronto, midwinter noon', 43.6532, -79.3832, 76, '2026-12-21T17:00:00', 22.848494, 22.810356, 176.092946),
    ('Toronto, the morning the clocks go forward', 43.6532, -79.3832, 76, '2026-03-08T12:30:00', 7.839572, 7.729515, 104.208613),
    ('Sydney, midsummer morning', -33.8688, 151.2093, 58, '2026-12-21T00:30:00', 69.081858, 69.075718, 65.526294),
    ('Sydney, midwinter noon', -33.8688, 151.2093, 58, '2026-06-21T02:00:00', 32.711729, 32.686707, 359.152110),
    ('Tromso, the midnight sun', 69.6492, 18.9553, 10, '2026-06-21T22:00:00', 3.659334, 3.452610, 349.420812),
    ('Tromso, the polar night', 69.6492, 18.9553, 10, '2026-12-21T10:00:00', -2.065170, -3.397887, 170.311313),
    ('Quito, the equinox near the zenith', -0.1807, -78.4678, 2850, '2026-03-20T17:20:00', 89.617628, 89.617546, 54.308480),
    ('McMurdo, midnight in polar day', -77.8419, 166.6863, 10, '2026-12-21T12:00:00', 11.634122, 11.558380, 192.002724),
    ('Lord Howe Island, the morning daylight-saving time ends', -31.5553, 159.0821, 5, '2026-04-04T21:00:00', 16.432093, 16.377605, 72.108233),
    ('Phoenix, 1950', 33.4484, -112.074, 331, '1950-06-21T19:00:00', 78.046386, 78.042985, 144.833806),
    ('Phoenix, 2090', 33.4484, -112.074, 331, '2090-01-15T20:00:00', 35.410235, 35.387634, 186.352655),
    ('Reykjavik, a low equinox sun', 64.1466, -21.9426, 20, '2026-03-20T09:00:00', 9.075726, 8.979662, 109.271122),
    ('Cape Town, 1999', -33.9249, 18.4241, 10, '1999-08-11T11:00:00', 40.722527, 40.703860, 357.314352),
    ('Singapore, the September equinox', 1.3521, 103.8198, 15, '2026-09-23T05:00:00', 88.406198, 88.405754, 206.091696),
    ('Fairbanks, the evening after midsummer', 64.8378, -147.7164, 136, '2026-06-22T07:30:00', 2.726772, 2.474802, 327.581282),
]
