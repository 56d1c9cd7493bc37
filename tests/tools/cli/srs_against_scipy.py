#!/usr/bin/python3
"""Checks joltscope-cli events --json --srs against SciPy.

Generates a recording with exact half-sine shocks, reads each event's samples from
joltscope-cli dump, and runs scipy.signal.lfilter with the ramp-invariant recursive
coefficients (worked out here on their own) over each axis less its resting level, followed
by one period of 2 Hz at rest. The maximax response, the pseudo-velocity and the trapezoid
velocity change must agree with what the program printed.

Usage: srs_against_scipy.py JOLTSCOPE_CLI JOLTSCOPE_GEN WORK_DIR
"""
import json
import math
import os
import subprocess
import sys

import numpy as np
from scipy.signal import lfilter

RATE = 3200.0
G = 9.80665
Q = 10.0


def smallwood(natural_hz, q):
    """(b, a) of the absolute-acceleration response to base acceleration."""
    omega = 2 * math.pi * natural_hz
    zeta = 1 / (2 * q)
    dt = 1 / RATE
    e = math.exp(-zeta * omega * dt)
    k = omega * math.sqrt(1 - zeta * zeta) * dt
    c = e * math.cos(k)
    sp = e * math.sin(k) / k
    return [1 - sp, 2 * (sp - c), e * e - sp], [1, -2 * c, e * e]


def run(*command):
    done = subprocess.run(command, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"{' '.join(command)} failed ({done.returncode}): {done.stderr}")
    return done.stdout


def main():
    cli, gen, work = sys.argv[1:4]
    os.makedirs(work, exist_ok=True)
    path = os.path.join(work, "srs.BIN")
    run(gen, "recording", path, "--duration", "40", "--shock", "5,10,20,z",
        "--shock", "10.25,-6,8,x", "--shock", "15,3,400,y", "--shock", "25,25,5,y")
    events = json.loads(run(cli, "events", path, "--json", "--srs"))["events"]
    bursts = json.loads(run(cli, "dump", path))["bursts"]
    if len(events) != 4:
        sys.exit(f"expected 4 events, got {len(events)}")

    worst = 0.0
    for event in events:
        samples = [s for b in bursts[event["firstBurst"]:event["firstBurst"] + event["burstCount"]]
                   for s in b]
        srs = event["srs"]
        frequencies = srs["frequenciesHz"]
        tail = np.zeros(math.ceil(RATE / frequencies[0]))
        for axis in "xyz":
            values = np.array([s[axis] for s in samples], dtype=np.float64)
            base = values - event["restingLevelG"][axis]
            delta_v = np.trapz(base, dx=1 / RATE) * G
            if abs(delta_v - event["deltaVMs"][axis]) > 1e-9 * max(1.0, abs(delta_v)):
                sys.exit(f"{event['time']} {axis}: delta-v {event['deltaVMs'][axis]} "
                         f"against numpy {delta_v}")
            padded = np.concatenate([base, tail])
            for i, hertz in enumerate(frequencies):
                b, a = smallwood(hertz, Q)
                expected = np.max(np.abs(lfilter(b, a, padded)))
                got = srs["accelerationG"][axis][i]
                error = abs(got - expected) / max(expected, 1e-6)
                worst = max(worst, error)
                if error > 1e-7:  # the two filter forms round differently
                    sys.exit(f"{event['time']} {axis} {hertz:.2f} Hz: SRS {got} against "
                             f"SciPy {expected}")
                velocity = expected * G / (2 * math.pi * hertz)
                if abs(srs["pseudoVelocityMs"][axis][i] - velocity) > 1e-7 * max(velocity, 1e-6):
                    sys.exit(f"{event['time']} {axis} {hertz:.2f} Hz: pseudo-velocity differs")
    print(f"{len(events)} events, 3 axes, {len(frequencies)} frequencies: "
          f"largest relative difference from SciPy {worst:.2e}")


if __name__ == "__main__":
    main()
