"""Reads a Touchstone file with scikit-rf and compares it with the numbers written beside it.

Usage: skrf_check.py FILE.sNp WANT.txt PORTS. WANT.txt holds, per frequency, the frequency
and then the S-matrix row by row, one "re im" pair a line. Exit status 0 when scikit-rf finds
the same port count, reference impedance, frequencies and S-parameters."""
import sys

import numpy as np
import skrf

path, want_path, ports = sys.argv[1], sys.argv[2], int(sys.argv[3])
net = skrf.Network(path)
values = [list(map(float, line.split())) for line in open(want_path) if line.strip()]
block = 1 + ports * ports
want_f = np.array([values[k][0] for k in range(0, len(values), block)])
want_s = np.array([[complex(*values[k + 1 + i][:2]) for i in range(ports * ports)]
                   for k in range(0, len(values), block)]).reshape(-1, ports, ports)
ok = (net.nports == ports and np.allclose(net.z0, 50, rtol=0, atol=0)
      and np.array_equal(net.f, want_f) and np.max(np.abs(net.s - want_s)) <= 1e-15)
if not ok:
    print("nports", net.nports, "z0", net.z0[0], "max |ds|", np.max(np.abs(net.s - want_s)), file=sys.stderr)
sys.exit(0 if ok else 1)
