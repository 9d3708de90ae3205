"""Reads Touchstone files with scikit-rf, an independent reader, and prints what it read.

Arguments: triples of a file (.s2p), the source resistance and the load resistance. For each
frequency of each file one line: the file, the frequency in Hz, S11, S21, S12 and S22 as real
and imaginary parts, and the transducer gain of the two-port between a source of RS and a load
of RL, from the chain (ABCD) matrix that scikit-rf converts the S-parameters to:
4 RS RL / |A RL + B + C RS RL + D RS|^2. (Its renormalize() fails with the numpy that Debian
12 ships.) Every number in Python's repr, which reads back as the same double.
"""
import sys

import skrf


def main(args):
    for path, rs, rl in zip(args[0::3], args[1::3], args[2::3]):
        network = skrf.Network(path)
        rs, rl = float(rs), float(rl)
        chain = network.a  # worked out afresh at each use: once a file
        for i, hz in enumerate(network.f):
            s = network.s[i]
            numbers = [hz]
            for row, column in ((0, 0), (1, 0), (0, 1), (1, 1)):
                numbers += [s[row, column].real, s[row, column].imag]
            (a, b), (c, d) = chain[i]
            numbers.append(4 * rs * rl / abs(a * rl + b + c * rs * rl + d * rs) ** 2)
            print(path, " ".join(repr(float(x)) for x in numbers))


if __name__ == "__main__":
    main(sys.argv[1:])
