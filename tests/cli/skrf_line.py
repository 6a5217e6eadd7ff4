"""Compares a one-conductor Touchstone file of a wizard's line with scikit-rf's own model of
a lossless line, built from the L, C and LEN that the file's comments give.

Usage: skrf_line.py FILE.s2p. Prints the largest |dS|; exit status 0 when it is at most 1e-9."""
import sys

import numpy as np
import skrf

path = sys.argv[1]
L = C = length = None
for line in open(path):
    if line.startswith("! L (H/m) row 1:"):
        L = float(line.split(":")[1])
    elif line.startswith("! C (F/m) row 1:"):
        C = float(line.split(":")[1])
    elif line.startswith("! LEN = "):
        length = float(line.split()[3])
net = skrf.Network(path)
w = 2 * np.pi * net.f
# The line of impedance sqrt(L/C) between ports of 50 ohm.
media = skrf.media.DefinedGammaZ0(frequency=net.frequency, z0=50, gamma=1j * w * np.sqrt(L * C))
model = media.line(length, "m", z0=np.sqrt(L / C), embed=True)
err = np.max(np.abs(model.s - net.s))
print(err)
sys.exit(0 if net.nports == 2 and err <= 1e-9 else 1)
