#!/usr/bin/env python3
"""Reads a certificate data file as the print program's INI reader would and lists its sections and keys."""
import configparser
import sys

parser = configparser.ConfigParser(interpolation=None, strict=True)
parser.optionxform = str  # keys keep their case
with open(sys.argv[1], encoding="cp1252", newline="") as stream:
    parser.read_file(stream)
for section in parser.sections():
    print(f"[{section}]")
    for key, value in parser.items(section):
        print(f"{key}={value}")
