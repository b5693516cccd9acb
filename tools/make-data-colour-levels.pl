#!/usr/bin/perl
# Writes the neutral colour-levels file the ambients name by default:
# <bin>/Data/Ambients/ColorCorrection/Default.alv. Its 60 bytes are big-endian 16-bit
# words: the version word, then level records of five words (input black, input white,
# output black, output white, gamma x 100): the composite channel's, red, green, blue,
# and the start of a fifth record; every record is neutral (0, 255, 0, 255, 100).
use strict;
use warnings;
use File::Path qw(make_path);

my $bin = shift or die "usage: make-data-colour-levels.pl <bin folder>\n";
my $folder = "$bin/Data/Ambients/ColorCorrection";
make_path($folder);
my @words = (2);
push @words, (0, 255, 0, 255, 100) for 1 .. 6;
my $bytes = substr(pack('n*', @words), 0, 60);
open(my $fh, '>:raw', "$folder/Default.alv") or die "$folder/Default.alv: $!";
print $fh $bytes;
close($fh);
