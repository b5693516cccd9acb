#!/usr/bin/perl
# Writes the data tree's generated sounds below the folder given as the first argument
# (into Data\Sound): short original tones and noises as mono 16-bit PCM RIFF WAVE files,
# made from sine partials with simple envelopes and a seeded noise source, so every
# build writes the same bytes.
use strict;
use warnings;
use File::Path qw(make_path);

my $root = shift @ARGV or die "usage: make-data-sounds.pl OUTPUT_FOLDER\n";
my $folder = "$root/Data/Sound";
make_path($folder);

use constant { RATE => 22050, PI => 3.14159265358979 };

# A deterministic noise source (linear congruential), -1..1.
my $seed = 12345;
sub noise {
    $seed = ($seed * 1103515245 + 12345) % 2147483648;
    return $seed / 1073741824.0 - 1.0;
}

sub write_wave {
    my ($name, $samples) = @_;
    my $data = pack('s<*', map { my $v = int($_ * 32767); $v > 32767 ? 32767 : ($v < -32768 ? -32768 : $v) } @$samples);
    my $fmt = pack('vvVVvv', 1, 1, RATE, RATE * 2, 2, 16);
    my $body = 'WAVE' . 'fmt ' . pack('V', length $fmt) . $fmt . 'data' . pack('V', length $data) . $data;
    open(my $out, '>:raw', "$folder/$name") or die "make-data-sounds: cannot write $folder/$name\n";
    print $out 'RIFF' . pack('V', length $body) . $body;
    close $out;
}

# Sum of partials [frequency, amplitude] under an attack / exponential decay envelope.
sub tone {
    my ($seconds, $attack, $decay, @partials) = @_;
    my @s;
    my $n = int($seconds * RATE);
    for my $i (0 .. $n - 1) {
        my $t = $i / RATE;
        my $env = ($t < $attack ? $t / $attack : exp(-($t - $attack) * $decay));
        my $v = 0;
        $v += $_->[1] * sin(2 * PI * $_->[0] * $t) for @partials;
        push @s, 0.8 * $env * $v;
    }
    return \@s;
}

# A short interface click.
write_wave('UI_Click.wav', tone(0.08, 0.002, 60, [1800, 0.6], [2700, 0.3]));

# A bell stroke: inharmonic partials with a long decay.
write_wave('ChurchBell.wav', tone(1.5, 0.005, 2.5, [440, 0.5], [1056, 0.25], [1320, 0.15], [2230, 0.08]));

# Hammer on wood: a noise burst over a low thump.
{
    my @s;
    my $n = int(0.25 * RATE);
    for my $i (0 .. $n - 1) {
        my $t = $i / RATE;
        push @s, 0.7 * exp(-$t * 30) * (0.6 * noise() + 0.5 * sin(2 * PI * 110 * $t));
    }
    write_wave('Hammer.wav', \@s);
}

# Wind: filtered noise that swells, made to loop (one second).
{
    my @s;
    my $low = 0;
    my $n = RATE;
    for my $i (0 .. $n - 1) {
        $low += 0.05 * (noise() - $low);
        push @s, 1.5 * $low * (0.6 + 0.4 * sin(2 * PI * $i / $n));
    }
    write_wave('Wind_Loop.wav', \@s);
}

# A music phrase: a plucked melody over a drone, half a second a note.
sub phrase {
    my ($name, $drone, @notes) = @_;
    my $beat = 0.5;
    my $n = int(@notes * $beat * RATE);
    my @s = (0) x $n;
    for my $k (0 .. $#notes) {
        my $start = int($k * $beat * RATE);
        for my $i (0 .. int($beat * RATE) - 1) {
            my $t = $i / RATE;
            $s[$start + $i] += 0.45 * exp(-$t * 5) * (sin(2 * PI * $notes[$k] * $t) + 0.3 * sin(4 * PI * $notes[$k] * $t));
        }
    }
    for my $i (0 .. $n - 1) {
        $s[$i] += 0.15 * sin(2 * PI * $drone * $i / RATE);
    }
    write_wave($name, \@s);
}

# The menu tune and the in-game tunes of the music list (Data\Sound\MusicList.mvml).
phrase('Music_Fields.wav', 146.83, 293.66, 349.23, 392.00, 440.00, 392.00, 349.23, 329.63, 293.66);
phrase('Music_Hearth.wav', 130.81, 261.63, 329.63, 392.00, 329.63, 349.23, 293.66, 261.63, 261.63);
phrase('Music_Harvest.wav', 196.00, 392.00, 440.00, 493.88, 587.33, 493.88, 440.00, 392.00, 392.00);
phrase('Music_Dusk.wav', 110.00, 220.00, 261.63, 329.63, 293.66, 261.63, 246.94, 220.00, 220.00);

# A cutscene horn call: a rising fifth.
write_wave('Cutscene_Horn.wav', tone(1.2, 0.08, 1.5, [196, 0.5], [294, 0.3], [392, 0.15]));

# A tree giving way: a creak (a low tone sliding down, roughened by noise) and, when it hits
# the ground, a thud with a crackle of branches. Three of each, a little apart in pitch.
for my $k (1 .. 3) {
    my $pitch = 1.0 + 0.08 * ($k - 2);
    my (@creak, @slam);
    my $n = int(1.2 * RATE);
    my $phase = 0;
    for my $i (0 .. $n - 1) {
        my $t = $i / RATE;
        $phase += 2 * PI * $pitch * (180 - 90 * $t) / RATE;
        my $env = ($t < 0.1 ? $t / 0.1 : 1.0) * exp(-$t * 1.2);
        push @creak, 0.5 * $env * (sin($phase) * (0.7 + 0.3 * noise()) + 0.15 * sin(3 * $phase));
    }
    write_wave(sprintf('TreeFall_%02d.wav', $k), \@creak);
    $n = int(0.6 * RATE);
    for my $i (0 .. $n - 1) {
        my $t = $i / RATE;
        push @slam, 0.8 * exp(-$t * 9) * (0.7 * sin(2 * PI * 55 * $pitch * $t) + 0.4 * noise() * exp(-$t * 20));
    }
    write_wave(sprintf('TreeSlam_%02d.wav', $k), \@slam);
}

# Work at objects: an axe's knock on wood, a pick's clink on stone (three of each, a little
# apart in pitch) and the hammering loop of a building site.
for my $k (1 .. 3) {
    my $pitch = 1.0 + 0.07 * ($k - 2);
    my (@chop, @pick);
    my $n = int(0.35 * RATE);
    for my $i (0 .. $n - 1) {
        my $t = $i / RATE;
        push @chop, 0.8 * exp(-$t * 18) * (0.6 * sin(2 * PI * 140 * $pitch * $t) + 0.5 * noise() * exp(-$t * 40));
        push @pick, 0.6 * exp(-$t * 12) * (0.5 * sin(2 * PI * 1250 * $pitch * $t) + 0.3 * sin(2 * PI * 1870 * $pitch * $t)
                                            + 0.3 * noise() * exp(-$t * 60));
    }
    write_wave(sprintf('ChopWood_%02d.wav', $k), \@chop);
    write_wave(sprintf('Pickaxe_%02d.wav', $k), \@pick);
}
{
    my @site;
    my $n = int(1.6 * RATE);
    for my $i (0 .. $n - 1) {
        my $t = $i / RATE;
        my $beat = $t - 0.4 * int($t / 0.4);   # a blow every 0.4 s
        push @site, 0.7 * exp(-$beat * 25) * (0.6 * sin(2 * PI * 220 * $t) + 0.4 * noise());
    }
    write_wave('Construction_Wood_Loop.wav', \@site);
}

# The campaign introduction's two advisor voice-overs: a spoken-like murmur, syllables of a
# voiced tone gliding in pitch with a breath of noise, about two seconds, one a little
# higher than the other (with and without the tutorial).
sub murmur {
    my ($name, $base) = @_;
    my @s;
    my $n = int(2.0 * RATE);
    for my $i (0 .. $n - 1) {
        my $t = $i / RATE;
        my $syllable = $t - 0.25 * int($t / 0.25);
        my $env = sin(PI * $syllable / 0.25) ** 2 * ($t < 1.8 ? 1.0 : (2.0 - $t) / 0.2);
        my $f = $base * (1.0 + 0.12 * sin(2 * PI * 1.3 * $t));
        push @s, 0.5 * $env * (0.7 * sin(2 * PI * $f * $t) + 0.2 * sin(4 * PI * $f * $t) + 0.08 * noise());
    }
    write_wave($name, \@s);
}
make_path("$folder/VO/Quests");
murmur('VO/Quests/Intro_Tut_Advisor.wav', 140);
murmur('VO/Quests/Intro_NoTut_Advisor.wav', 120);
