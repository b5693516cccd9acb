#!/usr/bin/perl
# Writes the data tree's generated textures below the folder given as the first
# argument: the missing-texture and missing-cube fallbacks, a white and a black texture,
# the GUI atlas, the loading spinner, the menu background, the window status line, the
# popup's sheet, the 400 x 400 colour palette, the BRDF lookup table of the physically
# based shaders, the post effects' noise textures (white noise and smooth tiling noise)
# the small effect textures of the screen effects, the editor's two icon sheets, the town
# windows' icon sheets (resources, resource categories, social issues, residents, stock
# cells), and the research window's atlas and panorama.
# All are plain-header DDS files with uncompressed texels.
use strict;
use warnings;
use File::Basename qw(dirname);
use lib dirname(__FILE__);
use DataFiles qw(dds_header @RGBA_MASKS @RG16_MASKS);

my $root = shift @ARGV or die "usage: make-data-textures.pl OUTPUT_FOLDER\n";

sub write_file { DataFiles::write_data_file($root, @_) }

# Magenta and dark purple squares of 8 texels: unmistakable on screen.
sub checker_face {
    my ($side) = @_;
    my $texels = '';
    for my $y (0 .. $side - 1) {
        for my $x (0 .. $side - 1) {
            my $light = ((int($x / 8) + int($y / 8)) % 2) == 0;
            $texels .= $light ? pack('C4', 255, 0, 255, 255) : pack('C4', 48, 0, 48, 255);
        }
    }
    return $texels;
}

sub solid {
    my ($side, @rgba) = @_;
    return pack('C4', @rgba) x ($side * $side);
}

# Hue across, from white at the top through the full colour to black at the bottom.
sub palette {
    my $side = 400;
    my $texels = '';
    for my $y (0 .. $side - 1) {
        my $v = $y / ($side - 1);
        for my $x (0 .. $side - 1) {
            my $h = 6.0 * $x / $side;
            my $sector = int($h);
            my $f = $h - $sector;
            my @c = ([1, $f, 0], [1 - $f, 1, 0], [0, 1, $f], [0, 1 - $f, 1], [$f, 0, 1], [1, 0, 1 - $f])[$sector];
            my @rgb = map {
                my $k = $_;
                $v < 0.5 ? (1 - 2 * $v) + 2 * $v * $k : $k * (2 - 2 * $v)
            } @{ $c[0] };
            $texels .= pack('C4', (map { int($_ * 255 + 0.5) } @rgb), 255);
        }
    }
    return $texels;
}

sub radical_inverse {
    my ($i) = @_;
    my $bits = 0;
    for (0 .. 31) {
        $bits = ($bits << 1) | ($i & 1);
        $i >>= 1;
    }
    return $bits / 4294967296.0;
}

# Split-sum lookup: scale (red) and bias (green) of the specular response by the view
# angle across and the roughness down, integrated with GGX importance samples.
sub brdf_lut {
    my ($side, $samples) = @_;
    my $pi = 4 * atan2(1, 1);
    my $texels = '';
    for my $y (0 .. $side - 1) {
        my $roughness = ($y + 0.5) / $side;
        my $a = $roughness * $roughness;
        my $k = $a / 2;
        for my $x (0 .. $side - 1) {
            my $nv = ($x + 0.5) / $side;
            my @v = (sqrt(1 - $nv * $nv), 0, $nv);
            my ($scale, $bias) = (0, 0);
            for my $i (0 .. $samples - 1) {
                my $phi = 2 * $pi * $i / $samples;
                my $e = radical_inverse($i);
                my $cosT = sqrt((1 - $e) / (1 + ($a * $a - 1) * $e));
                my $sinT = sqrt(1 - $cosT * $cosT);
                my @h = ($sinT * cos($phi), $sinT * sin($phi), $cosT);
                my $vh = $v[0] * $h[0] + $v[1] * $h[1] + $v[2] * $h[2];
                my $nl = 2 * $vh * $h[2] - $v[2];
                next if $nl <= 0;
                my $g = ($nv / ($nv * (1 - $k) + $k)) * ($nl / ($nl * (1 - $k) + $k));
                my $visible = $g * $vh / ($h[2] * $nv);
                my $fresnel = (1 - $vh) ** 5;
                $scale += (1 - $fresnel) * $visible;
                $bias += $fresnel * $visible;
            }
            my @rg = map { my $c = $_ / $samples; $c < 0 ? 0 : ($c > 1 ? 1 : $c) } ($scale, $bias);
            $texels .= pack('v2', map { int($_ * 65535 + 0.5) } @rg);
        }
    }
    return $texels;
}

# The GUI atlas, 64 x 64: a nine-part frame in the top-left 48 x 48 (16-texel corners,
# edges and centre of three shades with a light rim), a white cell at (48, 0)-(64, 16)
# and a horizontal fade bar at (0, 48)-(64, 64).
sub gui_atlas {
    my $texels = '';
    for my $y (0 .. 63) {
        for my $x (0 .. 63) {
            my @c;
            if ($x < 48 && $y < 48) {
                my $cx = int($x / 16);
                my $cy = int($y / 16);
                my $corner = ($cx != 1 && $cy != 1);
                my $centre = ($cx == 1 && $cy == 1);
                my $rim = ($x == 0 || $y == 0 || $x == 47 || $y == 47);
                @c = $rim ? (236, 214, 160, 255)
                   : $corner ? (196, 150, 72, 255)
                   : $centre ? (38, 30, 24, 230)
                   : (128, 92, 52, 255);
            } elsif ($y < 16) {
                @c = (255, 255, 255, 255);
            } elsif ($y >= 48) {
                my $v = int(255 * $x / 63);
                @c = (255, 255, 255, $v);
            } else {
                @c = (0, 0, 0, 0);
            }
            $texels .= pack('C4', @c);
        }
    }
    return $texels;
}

# The loading spinner: 8 x 4 cells of 128 x 128, each a ring with one bright segment
# that moves one step per cell.
sub loading_spinner {
    my $pi = 4 * atan2(1, 1);
    my $texels = '';
    for my $y (0 .. 511) {
        for my $x (0 .. 1023) {
            my $cell = int($y / 128) * 8 + int($x / 128);
            my ($dx, $dy) = (($x % 128) - 63.5, ($y % 128) - 63.5);
            my $r = sqrt($dx * $dx + $dy * $dy);
            my @c = (0, 0, 0, 0);
            if ($r > 36 && $r < 54) {
                my $angle = atan2($dy, $dx) + $pi;
                my $segment = int($angle / (2 * $pi) * 32) % 32;
                my $near = ($segment - $cell) % 32;
                my $light = $near < 6 ? 255 - $near * 30 : 70;
                @c = ($light, int($light * 0.85), int($light * 0.55), 255);
            }
            $texels .= pack('C4', @c);
        }
    }
    return $texels;
}

# The menu background, 1920 x 1080: a dusk sky over two ranges of hills and the roofs
# and church tower of a small town on the nearer one, with a few lit windows. The
# left third stays calm, since the main menu's plate lies there.
sub menu_background {
    my ($w, $h) = (1920, 1080);
    my (@far, @near, @roof);
    for my $x (0 .. $w - 1) {
        $far[$x] = 600 + 40 * sin($x * 0.004) + 25 * sin($x * 0.011 + 1.0);
        $near[$x] = 735 + 45 * sin($x * 0.003 + 2.0) + 18 * sin($x * 0.017);
        $roof[$x] = $near[$x];
    }
    # Houses: a wall, then a pitched roof; the church has a tower with a spire.
    my @houses = ([880, 60, 70], [950, 48, 55], [1004, 70, 90], [1080, 52, 60], [1136, 40, 75],
                  [1250, 66, 85], [1322, 50, 62], [1378, 74, 95], [1460, 56, 58], [1520, 44, 70]);
    my @lit;
    for my $house (@houses) {
        my ($left, $width, $height) = @$house;
        my $base = $near[$left + int($width / 2)] + 6;
        for my $x ($left .. $left + $width - 1) {
            my $pitch = ($width / 2 - abs($x - $left - $width / 2)) * 0.8;
            my $top = $base - $height - $pitch;
            $roof[$x] = $top if $top < $roof[$x];
        }
        for (my $wx = $left + 8; $wx + 6 < $left + $width - 6; $wx += 18) {
            push @lit, [$wx, $base - $height + 16] if (($wx * 7 + $height) % 3) != 0;
        }
    }
    my ($tower, $towerWidth) = (1180, 44);
    my $towerBase = $near[$tower + 22] + 6;
    for my $x ($tower .. $tower + $towerWidth - 1) {
        my $spire = ($towerWidth / 2 - abs($x - $tower - $towerWidth / 2)) * 4.0;
        my $top = $towerBase - 200 - $spire;
        $roof[$x] = $top if $top < $roof[$x];
    }
    push @lit, [$tower + 19, $towerBase - 150];
    my @windowRows;                            # per row, the x of its lit texels
    for my $light (@lit) {
        my ($lx, $ly) = @$light;
        for my $y (int($ly) .. int($ly) + 9) {
            $windowRows[$y]{$_} = 1 for $lx .. $lx + 6;
        }
    }
    my ($sunX, $sunY, $sunR) = (1460, 560, 150);
    my $lamp = pack('C4', 235, 185, 95, 255);
    my $texels = '';
    for my $y (0 .. $h - 1) {
        my $t = $y / 620;
        $t = 1 if $t > 1;
        my @sky = (30 + 170 * $t * $t, 38 + 102 * $t * $t, 64 + 26 * $t, 255);
        my $shade = 1 - 0.5 * (($y - 620) / ($h - 620));
        $shade = 1 if $shade > 1;
        my $farColour = pack('C4', int(78 * $shade + 0.5), int(74 * $shade + 0.5), int(96 * $shade + 0.5), 255);
        my $nearColour = pack('C4', int(48 * $shade + 0.5), int(54 * $shade + 0.5), int(40 * $shade + 0.5), 255);
        my $townColour = pack('C4', 28, 26, 30, 255);
        my $lit = $windowRows[$y];
        my $skyColour = pack('C4', (map { int($_ + 0.5) } @sky[0 .. 2]), 255);
        my @row;
        for my $x (0 .. $w - 1) {
            if ($lit && $lit->{$x}) {
                push @row, $lamp;
            } elsif ($y >= $near[$x]) {
                push @row, $nearColour;
            } elsif ($y >= $roof[$x]) {
                push @row, $townColour;
            } elsif ($y >= $far[$x]) {
                push @row, $farColour;
            } else {
                my ($dx, $dy) = ($x - $sunX, $y - $sunY);
                my $glow = abs($dx) < $sunR && abs($dy) < $sunR ? 1 - sqrt($dx * $dx + $dy * $dy) / $sunR : 0;
                if ($glow > 0) {
                    $glow = $glow > 0.55 ? 1 : $glow / 0.55 * 0.6;
                    push @row, pack('C4', (map { int($sky[$_] + (250 - $sky[$_]) * $glow + 0.5) } 0 .. 1),
                                    int($sky[2] + (190 - $sky[2]) * $glow + 0.5), 255);
                } else {
                    push @row, $skyColour;
                }
            }
        }
        $texels .= join('', @row);
    }
    return $texels;
}

# The window status line: 352 x 96, two bands that window frames take at
# (328, 32)-(344, 64) and (328, 64)-(344, 85), a vertical fade elsewhere.
sub status_line {
    my $texels = '';
    for my $y (0 .. 95) {
        for my $x (0 .. 351) {
            my $v = 60 + int(120 * $y / 95);
            my @c = ($y >= 32 && $y < 64) ? (90, 70, 40, 255) : ($y >= 64 && $y < 85) ? (60, 80, 110, 255) : ($v, $v, $v, 255);
            $texels .= pack('C4', @c);
        }
    }
    return $texels;
}

# A small linear congruential generator: the same noise on every build and machine.
my $seed = 0x2545F491;
sub next_random {
    $seed = ($seed * 1103515245 + 12345) % 2147483648;
    return $seed / 2147483648;
}

# Independent random bytes in all four channels.
sub white_noise {
    my ($side) = @_;
    my $texels = '';
    for (1 .. $side * $side) {
        $texels .= pack('C4', map { int(next_random() * 256) } 1 .. 4);
    }
    return $texels;
}

# Smooth value noise of four octaves that tiles at the texture's edges. One field is
# made; the four channels read it at offsets of a quarter turn of the tile so that they
# do not agree.
sub tiling_noise {
    my ($side) = @_;
    my @octaves = (8, 16, 32, 64);
    my @field = (0) x ($side * $side);
    my $amplitude = 1;
    my $weight = 0;
    for my $cells (@octaves) {
        my @grid = map { next_random() } 1 .. $cells * $cells;
        my @ramp = map {
            my $f = $_ * $cells / $side;
            my $i = int($f);
            my $t = $f - $i;
            [ $i, ($i + 1) % $cells, $t * $t * (3 - 2 * $t) ]
        } 0 .. $side - 1;
        for my $y (0 .. $side - 1) {
            my ($iy, $y1, $ty) = @{ $ramp[$y] };
            my $row = $y * $side;
            for my $x (0 .. $side - 1) {
                my ($ix, $x1, $tx) = @{ $ramp[$x] };
                my $a = $grid[$iy * $cells + $ix] * (1 - $tx) + $grid[$iy * $cells + $x1] * $tx;
                my $b = $grid[$y1 * $cells + $ix] * (1 - $tx) + $grid[$y1 * $cells + $x1] * $tx;
                $field[$row + $x] += ($a * (1 - $ty) + $b * $ty) * $amplitude;
            }
        }
        $weight += $amplitude;
        $amplitude *= 0.5;
    }
    my @bytes = map { int($_ / $weight * 255 + 0.5) } @field;
    my $quarter = int($side / 4);
    my $texels = '';
    for my $y (0 .. $side - 1) {
        for my $x (0 .. $side - 1) {
            my @rgba = map {
                my $sx = ($x + $_ * $quarter) % $side;
                my $sy = ($y + $_ * $quarter) % $side;
                $bytes[$sy * $side + $sx]
            } 0 .. 3;
            $texels .= pack('C4', @rgba);
        }
    }
    return $texels;
}

# Dark corners: 0 at the centre, rising to 1 at the corners (red channel, grey).
sub vignette_mask {
    my ($side) = @_;
    my $texels = '';
    for my $y (0 .. $side - 1) {
        for my $x (0 .. $side - 1) {
            my ($dx, $dy) = (($x + 0.5) / $side - 0.5, ($y + 0.5) / $side - 0.5);
            my $d = sqrt($dx * $dx + $dy * $dy) / sqrt(0.5);
            my $v = $d < 0.5 ? 0 : ($d - 0.5) * 2;
            $v = 1 if $v > 1;
            my $c = int($v * 255 + 0.5);
            $texels .= pack('C4', $c, $c, $c, 255);
        }
    }
    return $texels;
}

# Sparse specks and a few vertical scratches on black.
sub specks {
    my ($side, $scratches) = @_;
    my @pixels = (0) x ($side * $side);
    for (1 .. $side) {
        $pixels[int(next_random() * $side * $side)] = 160 + int(next_random() * 96);
    }
    for (1 .. $scratches) {
        my $x = int(next_random() * $side);
        my $start = int(next_random() * $side / 2);
        for my $y ($start .. $start + $side / 3) {
            $pixels[($y % $side) * $side + $x] = 200;
        }
    }
    return join('', map { pack('C4', $_, $_, $_, 255) } @pixels);
}


# The particle atlas at 1/32 of the 2048 x 4096 layout that the patch table measures:
# a soft round spot, a four-pointed spark, a puff of smoke, a solid white square, and a
# flame gradient over the lower half.
sub particle_atlas {
    my ($w, $h) = (64, 128);
    my $texels = '';
    for my $y (0 .. $h - 1) {
        for my $x (0 .. $w - 1) {
            my ($cx, $cy) = (($x % 32) - 15.5, ($y % 32) - 15.5);
            my $r = sqrt($cx * $cx + $cy * $cy) / 16;
            my @c;
            if ($y >= 64) {
                my $t = ($y - 64) / 63;
                @c = (255, int(220 * (1 - $t)), int(60 * (1 - $t)), int(255 * (1 - $t)));
            } elsif ($x < 32 && $y < 32) {
                my $a = $r < 1 ? 1 - $r : 0;
                @c = (255, 255, 255, int(255 * $a * $a));
            } elsif ($y < 32) {
                my $a = (abs($cx) < 1.5 || abs($cy) < 1.5) ? 1 - $r : 0;
                $a = 0 if $a < 0;
                @c = (255, 230, 150, int(255 * $a));
            } elsif ($x < 32) {
                my $n = (($x * 7 + $y * 13) % 5) / 10;
                my $a = $r < 1 ? (1 - $r) * (0.5 + $n) : 0;
                @c = (150, 150, 150, int(255 * ($a > 1 ? 1 : $a)));
            } else {
                @c = (255, 255, 255, 255);
            }
            $texels .= pack('C4', @c);
        }
    }
    return $texels;
}

# The flare atlas at 1/8 of its 1024 x 2048 layout: one soft shape in each patch of the
# flare sprite table (glow, ring, streak, disc, halo, spot), white so the part's colour
# tints it, black and clear elsewhere (flares are added to the scene).
sub flare_atlas {
    my ($w, $h) = (128, 256);
    my @patches = (
        [ 0, 0, 256, 256, 'glow' ], [ 256, 0, 512, 256, 'ring' ], [ 512, 0, 1024, 128, 'streak' ],
        [ 0, 256, 128, 384, 'disc' ], [ 128, 256, 384, 512, 'halo' ], [ 512, 256, 640, 384, 'spot' ],
    );
    my $texels = '';
    for my $y (0 .. $h - 1) {
        for my $x (0 .. $w - 1) {
            my $a = 0;
            for my $p (@patches) {
                my ($x0, $y0, $x1, $y1, $kind) = map { /^\d+$/ ? $_ / 8 : $_ } @$p;
                next if $x < $x0 || $x >= $x1 || $y < $y0 || $y >= $y1;
                my ($u, $v) = (2 * ($x + 0.5 - $x0) / ($x1 - $x0) - 1, 2 * ($y + 0.5 - $y0) / ($y1 - $y0) - 1);
                my $r = sqrt($u * $u + $v * $v);
                if ($kind eq 'glow')      { $a = $r < 1 ? (1 - $r) ** 2 : 0 }
                elsif ($kind eq 'ring')   { my $d = abs($r - 0.75) / 0.12; $a = $d < 1 ? 1 - $d : 0 }
                elsif ($kind eq 'streak') { $a = abs($v) < 1 ? (1 - abs($v)) * (1 - abs($u)) : 0 }
                elsif ($kind eq 'disc')   { $a = $r < 0.8 ? 1 : ($r < 1 ? (1 - $r) / 0.2 : 0) }
                elsif ($kind eq 'halo')   { my $d = abs($r - 0.85) / 0.1; $a = $d < 1 ? 0.6 * (1 - $d) : 0 }
                else                      { $a = $r < 1 ? (1 - $r) ** 3 : 0 }
                last;
            }
            my $c = int(255 * $a + 0.5);
            $texels .= pack('C4', $c, $c, $c, $c);
        }
    }
    return $texels;
}

# The beam strip at 1/8 of its 128 x 2048 layout: a glowing core fading to the edges on
# the left half, solid white on the right half.
sub beam_strip {
    my ($w, $h) = (16, 256);
    my $texels = '';
    for my $y (0 .. $h - 1) {
        for my $x (0 .. $w - 1) {
            if ($x < 8) {
                my $a = 1 - abs($x - 3.5) / 4;
                $texels .= pack('C4', 200, 230, 255, int(255 * $a));
            } else {
                $texels .= pack('C4', 255, 255, 255, 255);
            }
        }
    }
    return $texels;
}

# The mouse cursors: 4 x 2 cells of 16 x 16, each an arrow with its tip one texel inside
# the cell's top-left corner (a clear border keeps the neighbours out of filtering), a
# dark rim and a fill of the cell's own colour.
sub cursors {
    my @fills = ([250, 246, 232], [236, 196, 64], [96, 200, 96], [220, 64, 48],
                 [80, 150, 240], [200, 120, 220], [240, 150, 60], [150, 150, 150]);
    my $texels = '';
    for my $y (0 .. 31) {
        for my $x (0 .. 63) {
            my $cell = int($y / 16) * 4 + int($x / 16);
            my ($cx, $cy) = ($x % 16 - 1, $y % 16 - 1);
            my $inside = ($cx >= 0 && $cx <= $cy && $cy < 14 && $cx < 10);
            my $rim = $inside && ($cx == 0 || $cx == $cy || $cy == 13 || $cx == 9);
            my @c = !$inside ? (0, 0, 0, 0) : $rim ? (24, 20, 16, 255) : (@{ $fills[$cell] }, 255);
            $texels .= pack('C4', @c);
        }
    }
    return $texels;
}

# The new-game flow's pictures. They take no numbers from next_random, so the noise
# textures written below stay as they are.
#
# Smooth value noise from a hash of the cell corners: the same picture on every build.
sub hashed_cell {
    my ($x, $y, $salt) = @_;
    my $h = ($x * 374761393 + $y * 668265263 + $salt * 2246822519) % 4294967296;
    $h = (($h ^ ($h >> 13)) * 1274126177) % 4294967296;
    return (($h ^ ($h >> 16)) & 0xFFFF) / 65536;
}

sub value_noise {
    my ($x, $y, $cell, $salt) = @_;
    my ($fx, $fy) = ($x / $cell, $y / $cell);
    my ($ix, $iy) = (int($fx), int($fy));
    my ($tx, $ty) = ($fx - $ix, $fy - $iy);
    ($tx, $ty) = ($tx * $tx * (3 - 2 * $tx), $ty * $ty * (3 - 2 * $ty));
    my $a = hashed_cell($ix, $iy, $salt) * (1 - $tx) + hashed_cell($ix + 1, $iy, $salt) * $tx;
    my $b = hashed_cell($ix, $iy + 1, $salt) * (1 - $tx) + hashed_cell($ix + 1, $iy + 1, $salt) * $tx;
    return $a * (1 - $ty) + $b * $ty;
}

# The sample map seen from above, 256 x 256: meadows, woods on the hills, a river that
# winds from the north edge to the south edge with a ford at its middle, and a dark rim.
sub thornmere_minimap {
    my $pi = 4 * atan2(1, 1);
    my $texels = '';
    for my $y (0 .. 255) {
        my $river = 128 + 46 * sin($y / 256 * $pi * 1.6) + 10 * sin($y / 256 * $pi * 5);
        for my $x (0 .. 255) {
            my $ground = 0.65 * value_noise($x, $y, 32, 1) + 0.35 * value_noise($x, $y, 8, 2);
            my $hills = value_noise($x, $y, 64, 3);
            my @c = (84 + int(40 * $ground), 128 + int(50 * $ground), 60 + int(20 * $ground));
            if ($hills > 0.55) {
                my $t = ($hills - 0.55) * 2.2;
                @c = map { int($_ * (1 - $t) + 150 * $t) } @c;   # the hills go brown and bare
            }
            if ($ground + 0.25 * $hills > 0.78) {
                @c = (40, 82, 44);                             # woods
            }
            my $distance = abs($x - $river);
            if ($distance < 7) {
                my $ford = abs($y - 128) < 6;
                @c = $ford ? (150, 170, 150) : $distance < 5 ? (52, 96, 168) : (120, 140, 110);
            }
            if ($x < 3 || $y < 3 || $x > 252 || $y > 252) {
                @c = (36, 28, 20);
            }
            $texels .= pack('C4', @c, 255);
        }
    }
    return $texels;
}

# A town banner of 64 x 128: a cloth of its own colour hanging from a dark bar, cut into
# a swallowtail at the bottom, with its device in the middle.
sub town_banner {
    my ($device, $field, $figure) = @_;
    my $texels = '';
    for my $y (0 .. 127) {
        for my $x (0 .. 63) {
            my ($dx, $dy) = ($x - 31.5, $y - 52);
            my @c = (@$field, 255);
            if ($y < 6) {
                @c = (40, 30, 22, 255);                        # the bar it hangs from
            } elsif ($y > 100 && abs($dx) < ($y - 100) * 1.2) {
                @c = (0, 0, 0, 0);                             # the swallowtail
            } elsif ($x < 3 || $x > 60) {
                @c = ((map { int($_ * 0.7) } @$field), 255);   # hemmed edges
            } else {
                my $on = $device == 0 ? sqrt($dx * $dx + $dy * $dy) < 14
                       : $device == 1 ? (abs($dy - (20 - abs($dx))) < 5 && abs($dx) < 22)
                       : $device == 2 ? (abs($dx) < 5 || abs($dy) < 5) && abs($dx) < 22 && abs($dy) < 22
                       :                abs($dx) + abs($dy) < 18;
                @c = (@$figure, 255) if $on;
            }
            $texels .= pack('C4', @c);
        }
    }
    return $texels;
}

# The popup's sheet, 576 x 256: the question box's picture in rows 0 to 199 (dark wood
# with a light grain, lighter at the top), the three pieces of its title bar at
# (0, 200)-(48, 236), each 16 x 36, with a light rim, and its nine-part gold frame at
# (48, 200)-(96, 248), 16-texel pieces whose centre is clear. The rest is clear.
sub popup_sheet {
    my $texels = '';
    for my $y (0 .. 255) {
        for my $x (0 .. 575) {
            my @c = (0, 0, 0, 0);
            if ($y < 200) {
                my $t = $y / 199;
                my $grain = value_noise($x, $y * 8, 40, 7) - 0.5;
                @c = ((map { int($_ + 16 * $grain + 0.5) } (66 - 22 * $t, 52 - 18 * $t, 36 - 12 * $t)), 255);
            } elsif ($x < 48 && $y < 236) {
                my $t = ($y - 200) / 35;
                my $rim = $y < 202 || $y > 233 || $x < 2 || $x > 45;
                @c = $rim ? (210, 170, 96, 255) : (int(132 - 48 * $t), int(96 - 38 * $t), int(50 - 22 * $t), 255);
            } elsif ($x >= 48 && $x < 96 && $y < 248) {
                my ($fx, $fy) = ($x - 48, $y - 200);
                my $d = (sort { $a <=> $b } ($fx, 47 - $fx, $fy, 47 - $fy))[0];
                @c = $d < 3 ? (196, 150, 72, 255) : $d == 5 ? (120, 90, 44, 255) : (0, 0, 0, 0);
            }
            $texels .= pack('C4', @c);
        }
    }
    return $texels;
}

# The build-menu icons, 1024 x 400: 56 x 57 cells. Entry e of the build-menu table has
# its three looks (normal, hovered, pressed) in column e % 16, rows 0 to 2 for e < 16 and
# rows 4 to 6 for the next 16; row 3 holds the catalogue's "All" entry at x 448 and 504.
# Each icon is its category's colour inside a light rim with e % 5 + 1 marks, so that the
# entries tell apart in a picture.
my @ICON_CATEGORY_COLOURS = ([176, 120, 64], [120, 160, 60], [150, 96, 48], [96, 110, 170], [70, 150, 110], [140, 130, 120]);
my @ICON_ENTRY_CATEGORIES = (0, 0, 0, 0, 0, 3, 3, 3, 3, 3, 3, 3, 3, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 4, 5, 5, 5, 4, 4);
sub menu_icon_texel {
    my ($fx, $fy, $entry, $look) = @_;
    my $rim = $fx < 3 || $fx > 52 || $fy < 3 || $fy > 53;
    return (230, 210, 160, 255) if $rim;
    my @c = @{ $ICON_CATEGORY_COLOURS[$ICON_ENTRY_CATEGORIES[$entry] // 5] };
    my $shade = $look == 1 ? 1.25 : $look == 2 ? 0.7 : 1.0;
    my $marks = $entry % 5 + 1;
    if ($fy >= 40 && $fy < 48 && $fx >= 8 && ($fx - 8) % 9 < 6 && int(($fx - 8) / 9) < $marks) {
        return (250, 244, 220, 255);
    }
    return ((map { my $v = int($_ * $shade); $v > 255 ? 255 : $v } @c), 255);
}
sub build_menu_icons {
    my $texels = '';
    for my $y (0 .. 399) {
        my ($row, $fy) = (int($y / 57), $y % 57);
        for my $x (0 .. 1023) {
            my ($col, $fx) = (int($x / 56), $x % 56);
            my @c = (0, 0, 0, 0);
            if ($row == 3 && ($col == 8 || $col == 9)) {
                @c = $fx < 3 || $fx > 52 || $fy < 3 || $fy > 53 ? (230, 210, 160, 255)
                   : $col == 8 ? (200, 180, 120, 255) : (240, 220, 150, 255);
            } elsif ($row < 7 && $row != 3 && $col < 16) {
                my $entry = $col + ($row > 3 ? 16 : 0);
                @c = menu_icon_texel($fx, $fy, $entry, $row % 4) if $entry < @ICON_ENTRY_CATEGORIES;
            }
            $texels .= pack('C4', @c);
        }
    }
    return $texels;
}
write_file('Data/Textures/GUI/InGameMenuIcon.dds', dds_header(1024, 400, 32, \@RGBA_MASKS, 0) . build_menu_icons());


# The world status icons over the 3-D view, 256 x 256: each icon of the world status panel
# is a rectangle (left, right, top, bottom) of this sheet, filled as a token in its own
# colour with a darker rim; the frames and the trade post are rings, the bar back is dark
# and the bar fill one bright column. Texels outside every rectangle are clear.
my @WORLD_ICON_CELLS = (
    [0, 54, 201, 256, [214, 178, 96], 'ring'],      # construction frame
    [148, 194, 96, 144, [120, 200, 110], 'disc'],   # emblem, normal
    [55, 101, 96, 144, [220, 170, 60], 'disc'],     # emblem, paused
    [102, 148, 96, 144, [220, 80, 60], 'disc'],     # emblem, priority
    [55, 119, 145, 154, [40, 32, 26], 'box'],       # progress bar back
    [122, 123, 146, 151, [120, 220, 90], 'box'],    # progress bar fill
    [201, 233, 0, 32, [230, 200, 60], 'disc'],      # needs workers
    [230, 254, 32, 64, [150, 90, 170], 'disc'],     # pest
    [206, 234, 64, 96, [170, 110, 60], 'disc'],     # animals destroying crops
    [206, 234, 96, 128, [120, 160, 40], 'disc'],    # locusts
    [206, 234, 128, 160, [240, 210, 40], 'disc'],   # bees
    [73, 105, 0, 32, [150, 150, 170], 'disc'],      # production paused
    [105, 137, 0, 32, [230, 140, 40], 'disc'],      # upkeep not paid
    [0, 54, 36, 91, [90, 140, 210], 'ring'],        # trade post
    [0, 54, 91, 146, [150, 200, 250], 'ring'],      # trade post, hovered
    [127, 153, 145, 175, [200, 70, 50], 'disc'],    # damaged
    [205, 229, 32, 64, [170, 130, 90], 'disc'],     # badly housed
    [141, 165, 32, 64, [210, 160, 90], 'disc'],     # hungry
    [77, 101, 64, 96, [110, 170, 230], 'disc'],     # cold
    [173, 197, 32, 64, [120, 200, 150], 'disc'],    # sick
);
sub world_icons {
    my @sheet = ((0) x (256 * 256 * 4));
    for my $cell (@WORLD_ICON_CELLS) {
        my ($l, $r, $t, $b, $colour, $shape) = @$cell;
        my ($cx, $cy) = (($l + $r - 1) / 2, ($t + $b - 1) / 2);
        my $radius = (($r - $l) < ($b - $t) ? ($r - $l) : ($b - $t)) / 2;
        for my $y ($t .. $b - 1) {
            for my $x ($l .. $r - 1) {
                next if $x > 255 || $y > 255;
                my $d = sqrt(($x - $cx) ** 2 + ($y - $cy) ** 2);
                my $k;
                if ($shape eq 'box') {
                    $k = 1.0;
                } elsif ($shape eq 'ring') {
                    next if $d > $radius || $d < $radius - 5;
                    $k = 1.0;
                } else {
                    next if $d > $radius;
                    $k = $d > $radius - 2 ? 0.55 : 1.0;
                }
                my $o = ($y * 256 + $x) * 4;
                @sheet[$o .. $o + 3] = ((map { int($_ * $k) } @$colour), 255);
            }
        }
    }
    return pack('C*', @sheet);
}
write_file('Data/Textures/GUI/WorldIcons.dds', dds_header(256, 256, 32, \@RGBA_MASKS, 0) . world_icons());

# The map editor's screen markers, 256 x 32: four 30 x 30 cells at y 1..31, a hollow ring
# for a point (x 97..127), a filled disc with a dark rim for the selected point (65..95), a
# square frame for a path's origin (129..159) and a cross (193..223). Texels outside are clear.
sub editor_markers {
    my @sheet = ((0) x (256 * 32 * 4));
    for my $cell ([97, 'ring'], [65, 'disc'], [129, 'square'], [193, 'cross']) {
        my ($l, $shape) = @$cell;
        for my $y (1 .. 30) {
            for my $x ($l .. $l + 29) {
                my ($fx, $fy) = ($x - $l - 14.5, $y - 15.5);
                my $d = sqrt($fx * $fx + $fy * $fy);
                my @c;
                if ($shape eq 'ring') {
                    @c = (255, 255, 255, 255) if $d <= 13 && $d >= 9;
                } elsif ($shape eq 'disc') {
                    @c = $d <= 11 ? (255, 255, 255, 255) : $d <= 14 ? (40, 40, 40, 255) : ();
                } elsif ($shape eq 'square') {
                    my $m = abs($fx) > abs($fy) ? abs($fx) : abs($fy);
                    @c = (255, 255, 255, 255) if $m <= 13 && $m >= 10;
                } else {
                    @c = (255, 255, 255, 255) if abs(abs($fx) - abs($fy)) <= 2 && $d <= 14;
                }
                next unless @c;
                my $o = ($y * 256 + $x) * 4;
                @sheet[$o .. $o + 3] = @c;
            }
        }
    }
    return pack('C*', @sheet);
}
write_file('Data/Textures/GUI/EditorMarkers.dds', dds_header(256, 32, 32, \@RGBA_MASKS, 0) . editor_markers());

# The notification icons, 320 x 210: a 40 x 42 cell per row of the notifications table,
# eight to a line (row n at column n % 8, line n / 8, as the table's columns 4 and 5 give):
# a shield in the colour of the notice's kind with a light rim.
my @NOTICE_COLOURS = ([200, 70, 50], [220, 170, 60], [110, 150, 210], [120, 180, 90], [170, 110, 190]);
sub notification_icons {
    my $texels = '';
    for my $y (0 .. 209) {
        my ($line, $fy) = (int($y / 42), $y % 42);
        for my $x (0 .. 319) {
            my ($col, $fx) = (int($x / 40), $x % 40);
            my $n = $line * 8 + $col;
            my @base = @{ $NOTICE_COLOURS[$n % 5] };
            my $inside = $fx >= 4 && $fx <= 35 && $fy >= 3 && $fy <= 38 - int(abs($fx - 19.5) / 3);
            my $rim = $inside && ($fx == 4 || $fx == 35 || $fy == 3);
            my @c = !$inside ? (0, 0, 0, 0) : $rim ? (240, 228, 200, 255) : (@base, 255);
            $texels .= pack('C4', @c);
        }
    }
    return $texels;
}
write_file('Data/Textures/GUI/NotificationIcons.dds', dds_header(320, 210, 32, \@RGBA_MASKS, 0) . notification_icons());

# The event panel's picture (512 x 512): a sky fading from blue to pale at the horizon over
# golden furrows of a field, darker towards the foot, with a low sun disc.
sub event_pictures {
    my $texels = '';
    for my $y (0 .. 511) {
        for my $x (0 .. 511) {
            my @c;
            if ($y < 300) {
                my $t = $y / 300;
                @c = (int(90 + 150 * $t), int(140 + 100 * $t), int(210 + 30 * $t));
                my ($dx, $dy) = ($x - 380, $y - 250);
                @c = (255, 236, 170) if $dx * $dx + $dy * $dy < 40 * 40;
            } else {
                my $t = ($y - 300) / 212;
                my $furrow = (int(($x + ($y - 300) * 0.8) / 18) % 2) ? 1.0 : 0.82;
                @c = map { int($_ * $furrow * (1.0 - 0.35 * $t)) } (214, 170, 70);
            }
            $texels .= pack('C4', @c, 255);
        }
    }
    return $texels;
}
write_file('Data/Textures/GUI/EventPictures.dds', dds_header(512, 512, 32, \@RGBA_MASKS, 0) . event_pictures());

# The stock list's cell sheet, 416 x 416, clear but for the lock marker that a locked row
# shows at (385, 408, 384, 410): a padlock in a dark frame. An unlocked row cuts the clear
# texel (2, 2).
sub stock_cells {
    my $texels = '';
    for my $y (0 .. 415) {
        for my $x (0 .. 415) {
            my @c = (0, 0, 0, 0);
            if ($x >= 385 && $x < 408 && $y >= 384 && $y < 410) {
                my ($fx, $fy) = ($x - 385, $y - 384);
                my $shackle = $fy >= 3 && $fy < 12 && ($fx == 6 || $fx == 7 || $fx == 15 || $fx == 16 || ($fy < 5 && $fx > 6 && $fx < 16));
                my $body = $fy >= 12 && $fy < 24 && $fx >= 4 && $fx < 19;
                my $hole = $body && $fy >= 16 && $fy < 20 && $fx >= 10 && $fx < 13;
                @c = $hole ? (40, 30, 20, 255) : ($body || $shackle) ? (222, 188, 70, 255) : (0, 0, 0, 0);
            }
            $texels .= pack('C4', @c);
        }
    }
    return $texels;
}
write_file('Data/Textures/GUI/StockCells.dds', dds_header(416, 416, 32, \@RGBA_MASKS, 0) . stock_cells());

# The social issues' icons, 264 x 24: one 20 x 20 pictogram per row of the social issues
# table, issue i at (24 i + 2, 2), on a clear ground so that a window's colour for the
# issue's value tints it: health a red cross on a pale disc, safety a blue shield, immigration
# a green arrow into a door, loyalty a purple flag on its pole, religion a lit candle,
# education an open book, basic goods a sack of grain, luxury goods a cut gem, taxes a gold
# coin, housing a house with its roof and door, and the overall happiness a smiling face.
sub in_disc { my ($fx, $fy, $cx, $cy, $r) = @_; return ($fx - $cx) ** 2 + ($fy - $cy) ** 2 <= $r * $r; }
sub in_box { my ($fx, $fy, $l, $t, $r, $b) = @_; return $fx >= $l && $fx <= $r && $fy >= $t && $fy <= $b; }
my @ISSUE_ICONS = (
    sub {    # health
        my ($fx, $fy) = @_;
        return (200, 40, 36) if in_box($fx, $fy, 8, 3, 11, 16) || in_box($fx, $fy, 3, 8, 16, 11);
        return (244, 240, 228) if in_disc($fx, $fy, 9.5, 9.5, 9.5);
        return;
    },
    sub {    # safety
        my ($fx, $fy) = @_;
        return if $fy < 1 || $fy > 18;
        my $half = $fy < 10 ? 8 : 8 - ($fy - 10);
        my $d = abs($fx - 9.5);
        return if $d > $half;
        return (214, 224, 240) if $d > $half - 1.5 || $fy < 2.5;
        return (236, 236, 236) if $d < 1.5;
        return (70, 104, 176);
    },
    sub {    # immigration
        my ($fx, $fy) = @_;
        return (110, 70, 40) if in_box($fx, $fy, 13, 1, 18, 18) && !in_box($fx, $fy, 14, 2, 17, 18);
        return (160, 110, 62) if in_box($fx, $fy, 14, 2, 17, 18);
        return (70, 180, 84) if in_box($fx, $fy, 1, 8, 7, 11);
        return (70, 180, 84) if $fx >= 7 && $fx <= 12 && abs($fy - 9.5) <= 12 - $fx;
        return;
    },
    sub {    # loyalty
        my ($fx, $fy) = @_;
        return (150, 120, 90) if in_box($fx, $fy, 3, 1, 4, 18);
        return (236, 200, 90) if in_disc($fx, $fy, 3.5, 1, 1.5);
        return (150, 70, 176) if in_box($fx, $fy, 5, 2, 17, 10) && !($fx > 13 && abs($fy - 6) < $fx - 13);
        return;
    },
    sub {    # religion
        my ($fx, $fy) = @_;
        return (250, 230, 120) if in_disc($fx, $fy * 0.7, 9.5, 3.2, 1.6);
        return (246, 160, 40) if in_disc($fx, $fy * 0.6, 9.5, 3.0, 2.6);
        return (70, 50, 30) if in_box($fx, $fy, 9, 7, 10, 8);
        return (244, 232, 200) if in_box($fx, $fy, 7, 8, 12, 17);
        return (170, 130, 60) if in_box($fx, $fy, 4, 17, 15, 18);
        return;
    },
    sub {    # education
        my ($fx, $fy) = @_;
        return (60, 90, 160) if in_box($fx, $fy, 1, 15, 18, 16) || in_box($fx, $fy, 9, 4, 10, 16);
        if (in_box($fx, $fy, 1, 4, 18, 14)) {
            return (120, 110, 100) if ($fy == 7 || $fy == 10) && ($fx >= 3 && $fx <= 7 || $fx >= 12 && $fx <= 16);
            return (244, 238, 222);
        }
        return;
    },
    sub {    # basic goods
        my ($fx, $fy) = @_;
        return (140, 96, 50) if in_box($fx, $fy, 7, 4, 12, 5);
        return (220, 190, 90) if in_box($fx, $fy, 8, 1, 11, 3);
        my ($dx, $dy) = (($fx - 9.5) / 8.5, ($fy - 12) / 6.5);
        return if $dx * $dx + $dy * $dy > 1 && !in_box($fx, $fy, 6, 5, 13, 7);
        return (150, 104, 56) if $fy == 12 && abs($fx - 9.5) < 6;
        return (206, 160, 92);
    },
    sub {    # luxury goods
        my ($fx, $fy) = @_;
        my ($dx, $dy) = (abs($fx - 9.5), $fy);
        return if $dy < 3 || $dy > 18;
        if ($dy <= 7) {
            return if $dx > 4 + ($dy - 3) * 1.2;
            return (190, 240, 250) if $dy <= 4;
            return (120, 220, 236);
        }
        return if $dx > 8.8 - ($dy - 7) * 0.8;
        return $dx < 1.5 ? (150, 230, 244) : (60, 170, 200);
    },
    sub {    # taxes
        my ($fx, $fy) = @_;
        return unless in_disc($fx, $fy, 9.5, 9.5, 9);
        return (170, 124, 30) if !in_disc($fx, $fy, 9.5, 9.5, 7.5) || in_box($fx, $fy, 8, 5, 11, 14);
        return (236, 196, 70);
    },
    sub {    # housing
        my ($fx, $fy) = @_;
        return (170, 72, 48) if $fy >= 1 && $fy <= 8 && abs($fx - 9.5) <= $fy + 1.5;
        return (110, 70, 40) if in_box($fx, $fy, 8, 12, 11, 18);
        return (120, 170, 220) if in_box($fx, $fy, 13, 11, 15, 13);
        return (232, 212, 170) if in_box($fx, $fy, 3, 9, 16, 18);
        return;
    },
    sub {    # overall happiness
        my ($fx, $fy) = @_;
        return unless in_disc($fx, $fy, 9.5, 9.5, 9.5);
        return (60, 40, 20) if in_disc($fx, $fy, 6.5, 7, 1.3) || in_disc($fx, $fy, 12.5, 7, 1.3);
        my $r = sqrt(($fx - 9.5) ** 2 + ($fy - 9) ** 2);
        return (60, 40, 20) if $fy > 10 && $r > 4.5 && $r < 6.2;
        return (244, 204, 60);
    },
);
sub issue_icons {
    my $texels = '';
    for my $y (0 .. 23) {
        for my $x (0 .. 263) {
            my ($issue, $fx, $fy) = (int($x / 24), $x % 24 - 2, $y - 2);
            my @c;
            @c = $ISSUE_ICONS[$issue]->($fx, $fy) if $fx >= 0 && $fx < 20 && $fy >= 0 && $fy < 20;
            $texels .= @c ? pack('C4', @c, 255) : pack('C4', 0, 0, 0, 0);
        }
    }
    return $texels;
}
write_file('Data/Textures/GUI/IssueIcons.dds', dds_header(264, 24, 32, \@RGBA_MASKS, 0) . issue_icons());

# The resident list's gender icons, 44 x 24: a man at (0..22, 0..24), a head over a blue coat
# with its shoulders, and a woman at (22..44, 0..24), a head with her hair over a red dress
# that widens to the hem; both on a clear ground.
sub gender_icon_texel {
    my ($fx, $fy, $woman) = @_;
    my $cx = 10.5;
    if ($woman) {
        return (90, 56, 30) if in_disc($fx, $fy, $cx, 6, 5) && ($fy < 5 || abs($fx - $cx) > 3);
        return (236, 200, 160) if in_disc($fx, $fy, $cx, 6, 4);
        return (196, 64, 70) if $fy >= 11 && $fy <= 22 && abs($fx - $cx) <= 2.5 + ($fy - 11) * 0.6;
        return;
    }
    return (236, 200, 160) if in_disc($fx, $fy, $cx, 6, 4);
    return (60, 90, 160) if $fy >= 11 && $fy <= 22 && abs($fx - $cx) <= ($fy < 14 ? 4 + ($fy - 11) * 1.5 : 8);
    return;
}
sub gender_icons {
    my $texels = '';
    for my $y (0 .. 23) {
        for my $x (0 .. 43) {
            my @c = gender_icon_texel($x % 22, $y, $x >= 22 ? 1 : 0);
            $texels .= @c ? pack('C4', @c, 255) : pack('C4', 0, 0, 0, 0);
        }
    }
    return $texels;
}
write_file('Data/Textures/GUI/ResidentIcons.dds', dds_header(44, 24, 32, \@RGBA_MASKS, 0) . gender_icons());

# The top bar's resource category icons, 192 x 72: 24 x 24 cells, eight to a line, category c
# at column c % 8 and line c / 8 (the categories table gives each cell's corner), each a
# pictogram on a clear ground: money a gold coin, material a stack of logs, tools a hammer,
# fuel a flame, clothing a shirt, luxury a cut gem, health a red cross, food an apple, arms a
# sword, drink a tankard, stone a boulder, iron an ingot, livestock a sheep, ornaments a ring
# with its stone, spices a jar of red powder, candles a lit candle; the categories without a
# use of their own show a crate.
my $crate = sub {
    my ($fx, $fy) = @_;
    return unless in_box($fx, $fy, 3, 4, 20, 20);
    return (110, 74, 40) if !in_box($fx, $fy, 5, 6, 18, 18) || abs(($fx - 3) - ($fy - 4)) < 1.5;
    return (186, 140, 84);
};
my @CATEGORY_ICONS = (
    sub {    # money
        my ($fx, $fy) = @_;
        return unless in_disc($fx, $fy, 11.5, 11.5, 9.5);
        return (170, 124, 30) if !in_disc($fx, $fy, 11.5, 11.5, 8) || in_box($fx, $fy, 10, 7, 13, 16);
        return (236, 196, 70);
    },
    sub {    # material
        my ($fx, $fy) = @_;
        for my $log ([7, 15], [16, 15], [11.5, 7.5]) {
            my ($cx, $cy) = @$log;
            next unless in_disc($fx, $fy, $cx, $cy, 4.5);
            return (226, 190, 130) if in_disc($fx, $fy, $cx, $cy, 2.5) && !in_disc($fx, $fy, $cx, $cy, 1.2);
            return (200, 160, 100) if in_disc($fx, $fy, $cx, $cy, 2.5);
            return (120, 76, 40);
        }
        return;
    },
    sub {    # tools
        my ($fx, $fy) = @_;
        return (150, 154, 164) if in_box($fx, $fy, 4, 3, 19, 8);
        return (140, 96, 52) if in_box($fx, $fy, 10, 9, 13, 21);
        return;
    },
    sub {    # fuel
        my ($fx, $fy) = @_;
        my $w = $fy < 4 ? 0 : $fy < 14 ? ($fy - 4) * 0.7 : 7 - ($fy - 14) * 0.9;
        return if $fy > 21 || abs($fx - 11.5) > $w;
        return (252, 226, 96) if abs($fx - 11.5) < $w * 0.45 && $fy > 10;
        return (236, 110, 30);
    },
    sub {    # clothing
        my ($fx, $fy) = @_;
        return (240, 236, 220) if in_disc($fx, $fy, 11.5, 3, 2.5) && $fy >= 3;
        return (70, 110, 180) if in_box($fx, $fy, 7, 3, 16, 20);
        return (70, 110, 180) if $fy >= 3 && $fy <= 10 && abs($fx - 11.5) <= 10 - ($fy - 3) * 0.4 && $fy - 3 <= abs($fx - 11.5);
        return;
    },
    sub {    # luxury
        my ($fx, $fy) = @_;
        return if $fy < 4 || $fy > 20;
        my $d = abs($fx - 11.5);
        if ($fy <= 9) {
            return if $d > 5 + ($fy - 4) * 1.1;
            return $fy <= 5 ? (190, 240, 250) : (120, 220, 236);
        }
        return if $d > 10.5 - ($fy - 9) * 0.95;
        return $d < 1.5 ? (150, 230, 244) : (60, 170, 200);
    },
    sub {    # health
        my ($fx, $fy) = @_;
        return (200, 40, 36) if in_box($fx, $fy, 10, 4, 13, 19) || in_box($fx, $fy, 4, 10, 19, 13);
        return (244, 240, 228) if in_disc($fx, $fy, 11.5, 11.5, 10);
        return;
    },
    sub {    # food
        my ($fx, $fy) = @_;
        return (80, 160, 60) if in_disc($fx, $fy, 15, 4, 2.5);
        return (110, 70, 40) if in_box($fx, $fy, 11, 3, 12, 7);
        return (250, 150, 140) if in_disc($fx, $fy, 8, 11, 1.8);
        return (200, 40, 40) if in_disc($fx, $fy, 8.5, 13, 6.5) || in_disc($fx, $fy, 14.5, 13, 6.5);
        return;
    },
    sub {    # arms
        my ($fx, $fy) = @_;
        return (210, 214, 224) if in_box($fx, $fy, 10, 2, 13, 15) && !($fy < 4 && abs($fx - 11.5) > $fy - 1.5);
        return (120, 100, 60) if in_box($fx, $fy, 5, 15, 18, 16);
        return (140, 96, 52) if in_box($fx, $fy, 10, 17, 13, 21);
        return;
    },
    $crate, $crate,
    sub {    # drink
        my ($fx, $fy) = @_;
        return (246, 242, 230) if in_box($fx, $fy, 4, 3, 16, 6) || in_disc($fx, $fy, 10, 3, 4) && $fy < 6;
        return (150, 100, 54) if in_box($fx, $fy, 4, 7, 16, 21) && !in_box($fx, $fy, 6, 9, 14, 19);
        return (214, 160, 60) if in_box($fx, $fy, 6, 9, 14, 19);
        return (150, 100, 54) if in_box($fx, $fy, 17, 9, 20, 18) && !in_box($fx, $fy, 17, 11, 18, 16);
        return;
    },
    $crate,
    sub {    # stone
        my ($fx, $fy) = @_;
        my ($dx, $dy) = (($fx - 11.5) / 9.5, ($fy - 13) / 7.5);
        return if $dx * $dx + $dy * $dy > 1;
        return (190, 190, 186) if $dx * $dx + ($dy + 0.5) ** 2 < 0.2;
        return (130, 130, 128);
    },
    $crate,
    sub {    # iron
        my ($fx, $fy) = @_;
        return if $fy < 7 || $fy > 17;
        return if abs($fx - 11.5) > 6 + ($fy - 7) * 0.4;
        return $fy < 9 ? (150, 160, 180) : (84, 92, 110);
    },
    sub {    # livestock
        my ($fx, $fy) = @_;
        return (50, 44, 40) if in_disc($fx, $fy, 18, 9, 3) || (in_box($fx, $fy, 6, 16, 7, 21) || in_box($fx, $fy, 14, 16, 15, 21));
        for my $puff ([6, 11], [10, 8], [14, 9], [7, 15], [12, 14], [16, 13]) {
            return (244, 240, 230) if in_disc($fx, $fy, $puff->[0], $puff->[1], 3.6);
        }
        return;
    },
    $crate,
    sub {    # ornaments
        my ($fx, $fy) = @_;
        return (200, 40, 70) if in_disc($fx, $fy, 11.5, 5, 3);
        return (230, 190, 60) if in_disc($fx, $fy, 11.5, 14, 8) && !in_disc($fx, $fy, 11.5, 14, 5.5);
        return;
    },
    sub {    # spices
        my ($fx, $fy) = @_;
        return (140, 96, 52) if in_box($fx, $fy, 8, 2, 15, 5);
        return (200, 70, 40) if in_box($fx, $fy, 6, 10, 17, 20);
        return (220, 236, 240) if in_box($fx, $fy, 5, 6, 18, 21);
        return;
    },
    sub {    # candles
        my ($fx, $fy) = @_;
        return (250, 230, 120) if in_disc($fx, $fy * 0.7, 11.5, 3.5, 1.8);
        return (246, 160, 40) if in_disc($fx, $fy * 0.6, 11.5, 3.3, 2.8);
        return (244, 232, 200) if in_box($fx, $fy, 9, 9, 14, 19);
        return (170, 130, 60) if in_box($fx, $fy, 5, 19, 18, 21);
        return;
    },
);
sub category_icons {
    my $texels = '';
    for my $y (0 .. 71) {
        for my $x (0 .. 191) {
            my $category = int($y / 24) * 8 + int($x / 24);
            my @c;
            @c = $CATEGORY_ICONS[$category]->($x % 24, $y % 24) if $category < @CATEGORY_ICONS;
            $texels .= @c ? pack('C4', @c, 255) : pack('C4', 0, 0, 0, 0);
        }
    }
    return $texels;
}
write_file('Data/Textures/GUI/CategoryIcons.dds', dds_header(192, 72, 32, \@RGBA_MASKS, 0) . category_icons());

# The resource icons of the windows and their drop-down lists, 256 x 96: 24 x 24 cells on a
# pitch of 32, eight to a line, resource r at column r % 8 and line r / 8 (the resources table
# gives each cell's corner four times over, the corner of its 128 x 128 cell in the big icons).
# Each cell is the resource's own pictogram on a clear ground, drawn on a 24 x 24 grid: the
# coin a gold coin, lumber logs seen end-on, stones three cut blocks, iron an ingot, tools a
# hammer, firewood a tied bundle of billets, coal black lumps, the bean a green pod, wheat an
# ear on its stalk, pork a ham on its bone, the cabbage a green head with its veins, leather a
# stretched hide, clothes a shirt, herbs a sprig of leaves, medicine a bottle with a red cross
# and the apple a red apple. The big icons, 1024 x 1152, hold the same pictograms 128 texels
# wide at the four-fold corners, and all food together in the cell at (0, 1024): the bean,
# the wheat and the apple in a heap.
my @RESOURCE_PICTOGRAMS = (
    $CATEGORY_ICONS[0],     # coin
    $CATEGORY_ICONS[1],     # lumber
    sub {    # stones
        my ($fx, $fy) = @_;
        for my $block ([7, 2, 16, 9], [2, 10, 11, 19], [12, 10, 21, 19]) {
            my ($l, $t, $r, $b) = @$block;
            next unless in_box($fx, $fy, $l, $t, $r, $b);
            return (96, 96, 98) unless in_box($fx, $fy, $l + 1, $t + 1, $r - 1, $b - 1);
            return $fy < $t + 3 ? (186, 186, 182) : (150, 150, 146);
        }
        return;
    },
    $CATEGORY_ICONS[15],    # iron
    $CATEGORY_ICONS[2],     # tools
    sub {    # firewood
        my ($fx, $fy) = @_;
        return (170, 60, 40) if in_box($fx, $fy, 10, 4, 12, 20);
        for my $top (5, 10, 15) {
            next unless in_box($fx, $fy, 3, $top, 20, $top + 4);
            return (214, 176, 120) if $fx >= 18;
            return $fy == $top ? (160, 110, 64) : (124, 80, 42);
        }
        return;
    },
    sub {    # coal
        my ($fx, $fy) = @_;
        for my $lump ([7, 15, 5], [16, 15, 5], [11.5, 8, 5]) {
            my ($cx, $cy, $r) = @$lump;
            next unless in_disc($fx, $fy, $cx, $cy, $r);
            return (130, 130, 140) if in_disc($fx, $fy, $cx - 1.8, $cy - 1.8, 1.3);
            return (40, 40, 44);
        }
        return;
    },
    sub {    # bean
        my ($fx, $fy) = @_;
        my ($dx, $dy) = (($fx - 11.5) / 10, ($fy - 12 + 0.04 * ($fx - 11.5) ** 2) / 5);
        return if $dx * $dx + $dy * $dy > 1;
        for my $bx (6.5, 11.5, 16.5) {
            return (150, 206, 110) if in_disc($fx, $fy, $bx, 12 - 0.04 * ($bx - 11.5) ** 2, 2.4);
        }
        return (50, 130, 50);
    },
    sub {    # wheat
        my ($fx, $fy) = @_;
        for my $k (0 .. 3) {
            my $y = 5 + 3.5 * $k;
            for my $x (9.3, 13.7) {
                my ($dx, $dy) = (($fx - $x) / 2.4, ($fy - $y) / 2.6);
                return (226, 194, 88) if $dx * $dx + $dy * $dy <= 1;
            }
        }
        my ($dx, $dy) = (($fx - 11.5) / 2, ($fy - 2.5) / 2.5);
        return (226, 194, 88) if $dx * $dx + $dy * $dy <= 1;
        return (150, 120, 50) if in_box($fx, $fy, 11, 9, 12, 22);
        return;
    },
    sub {    # pork
        my ($fx, $fy) = @_;
        return (240, 236, 226) if in_disc($fx, $fy, 19.5, 19.5, 2.4) || in_disc($fx, $fy, 21, 17.5, 1.6);
        return (240, 236, 226) if abs($fx - $fy) < 1.6 && $fx >= 13 && $fx <= 20;
        return (250, 206, 196) if in_disc($fx, $fy, 8.5, 8.5, 3);
        return (222, 130, 130) if in_disc($fx, $fy, 10, 10, 7.5);
        return;
    },
    sub {    # cabbage
        my ($fx, $fy) = @_;
        my ($dx, $dy) = ($fx - 11.5, $fy - 12.5);
        my $d = sqrt($dx * $dx + $dy * $dy);
        return if $d > 9.5;
        return (60, 116, 46) if $d > 8;
        return (190, 230, 150) if abs($dx) < 0.8 && $dy > -6;
        return (190, 230, 150) if $d > 2.5 && abs(-$dy - 1.2 * abs($dx) + 1) < 0.8;
        return (96, 170, 76);
    },
    sub {    # leather
        my ($fx, $fy) = @_;
        for my $leg ([4.5, 4.5], [18.5, 4.5], [4.5, 19.5], [18.5, 19.5]) {
            return (130, 82, 44) if in_disc($fx, $fy, $leg->[0], $leg->[1], 2.6);
        }
        my ($dx, $dy) = (($fx - 11.5) / 8, ($fy - 12) / 9.5);
        my $e = $dx * $dx + $dy * $dy;
        return if $e > 1;
        return $e < 0.35 ? (190, 132, 80) : (150, 96, 52);
    },
    $CATEGORY_ICONS[4],     # clothes
    sub {    # herbs
        my ($fx, $fy) = @_;
        for my $leaf ([7.5, 8, 3.2], [16, 11, 3.2], [7.5, 15, 3.2], [15.5, 4.5, 2.6]) {
            my ($cx, $cy, $r) = @$leaf;
            my ($dx, $dy) = (($fx - $cx) / $r, ($fy - $cy) / ($r * 0.6));
            return (100, 186, 70) if $dx * $dx + $dy * $dy <= 1;
        }
        return (56, 104, 36) if in_box($fx, $fy, 11, 3, 12, 22);
        return;
    },
    sub {    # medicine
        my ($fx, $fy) = @_;
        return (150, 106, 64) if in_box($fx, $fy, 9, 1, 14, 3);
        return (120, 170, 220) if in_box($fx, $fy, 10, 4, 13, 6);
        return unless in_box($fx, $fy, 5, 7, 18, 21);
        return (200, 40, 36) if in_box($fx, $fy, 10.5, 10, 12.5, 18) || in_box($fx, $fy, 7.5, 13, 15.5, 15);
        return (244, 240, 228) if in_box($fx, $fy, 7, 9, 16, 19);
        return (120, 170, 220);
    },
    $CATEGORY_ICONS[7],     # apple
);
# The pictogram of resource $r at texel (px, py) of a cell $side texels wide: its colour
# with full alpha, or nothing on the clear ground.
sub resource_pictogram {
    my ($r, $px, $py, $side) = @_;
    return unless $r >= 0 && $r < @RESOURCE_PICTOGRAMS;
    my $u = $side / 24;
    my @c = $RESOURCE_PICTOGRAMS[$r]->(($px + 0.5) / $u - 0.5, ($py + 0.5) / $u - 0.5);
    return @c ? (@c, 255) : ();
}
sub resource_icons {
    my $texels = '';
    for my $y (0 .. 95) {
        my ($line, $fy) = (int($y / 32), $y % 32);
        for my $x (0 .. 255) {
            my ($col, $fx) = (int($x / 32), $x % 32);
            my @c;
            @c = resource_pictogram($line * 8 + $col, $fx, $fy, 24) if $fx < 24 && $fy < 24;
            $texels .= @c ? pack('C4', @c) : pack('C4', 0, 0, 0, 0);
        }
    }
    return $texels;
}
sub big_resource_icons {
    my $texels = '';
    for my $y (0 .. 1151) {
        my ($line, $fy) = (int($y / 128), $y % 128);
        for my $x (0 .. 1023) {
            my ($col, $fx) = (int($x / 128), $x % 128);
            my @c;
            if ($line == 8) {
                if ($col == 0) {
                    for my $heap ([7, 16, 48], [15, 56, 48], [8, 36, 16]) {
                        my ($r, $hx, $hy) = @$heap;
                        next unless $fx >= $hx && $fx < $hx + 64 && $fy >= $hy && $fy < $hy + 64;
                        @c = resource_pictogram($r, $fx - $hx, $fy - $hy, 64);
                        last if @c;
                    }
                }
            } else {
                @c = resource_pictogram($line * 8 + $col, $fx, $fy, 128);
            }
            $texels .= @c ? pack('C4', @c) : pack('C4', 0, 0, 0, 0);
        }
    }
    return $texels;
}
write_file('Data/Textures/GUI/ResourceIcons.dds', dds_header(256, 96, 32, \@RGBA_MASKS, 0) . resource_icons());
write_file('Data/Textures/GUI/BigResourceIcons.dds', dds_header(1024, 1152, 32, \@RGBA_MASKS, 0) . big_resource_icons());

# The trade window's deal-mode cells, 448 x 544, clear but for the mode button's pictures,
# 28 x 29 texels each on the row from 510 to 539: import (an arrow down into the town) at
# 266 and 294, export (an arrow up) at 322 and 350, import and export (both arrows) at 378
# and 406; the second cell of each pair, the pressed look, is lighter.
sub trade_mode_cells {
    my %cells = (266 => [1, 0], 294 => [1, 1], 322 => [2, 0], 350 => [2, 1], 378 => [0, 0], 406 => [0, 1]);
    my $texels = '';
    for my $y (0 .. 543) {
        for my $x (0 .. 447) {
            my @c = (0, 0, 0, 0);
            if ($y >= 510 && $y < 539) {
                for my $left (keys %cells) {
                    next unless $x >= $left && $x < $left + 28;
                    my ($mode, $pressed) = @{ $cells{$left} };
                    my ($fx, $fy) = ($x - $left, $y - 510);
                    my $frame = $fx == 0 || $fx == 27 || $fy == 0 || $fy == 28;
                    # An arrow of a shaft and a head along x = cx: down for import, up for export.
                    my $arrow = sub {
                        my ($cx, $down) = @_;
                        my $d = abs($fx - $cx);
                        my $t = $down ? $fy : 28 - $fy;
                        return ($d <= 1 && $t >= 4 && $t < 18) || ($t >= 16 && $t < 25 && $d <= 24 - $t);
                    };
                    my $in = ($mode == 1 && $arrow->(13, 1)) || ($mode == 0 && $arrow->(8, 1));
                    my $out = ($mode == 2 && $arrow->(13, 0)) || ($mode == 0 && $arrow->(19, 0));
                    my $lift = $pressed ? 50 : 0;
                    @c = $frame ? (150 + $lift, 120 + $lift, 60 + $lift, 255)
                       : $in    ? (90 + $lift, 200, 80 + $lift, 255)
                       : $out   ? (220, 90 + $lift, 60 + $lift, 255)
                       :          (60 + $lift, 48 + $lift, 32 + $lift, 255);
                }
            }
            $texels .= pack('C4', @c);
        }
    }
    return $texels;
}
write_file('Data/Textures/GUI/TradeModeCells.dds', dds_header(448, 544, 32, \@RGBA_MASKS, 0) . trade_mode_cells());

# The tooltip's picture of the mip-map levels (kind 10), 256 x 256: four bands of squares
# halving in size from left to right, each band a shade lighter.
sub mip_map_hint {
    my $texels = '';
    for my $y (0 .. 255) {
        for my $x (0 .. 255) {
            my $band = $x < 128 ? 0 : $x < 192 ? 1 : $x < 224 ? 2 : 3;
            my $cell = 64 >> $band;
            my $on = (int($x / $cell) + int($y / $cell)) % 2;
            my $v = 70 + 40 * $band + ($on ? 60 : 0);
            $texels .= pack('C4', $v, int($v * 0.85), int($v * 0.6), 255);
        }
    }
    return $texels;
}
write_file('Data/Textures/MipMapHint.dds', dds_header(256, 256, 32, \@RGBA_MASKS, 0) . mip_map_hint());

# The build menu's road pictures of the tooltips, 128 x 128: a road running up the picture
# over grass, of packed earth or of laid stones.
sub road_icon {
    my ($stone) = @_;
    my $texels = '';
    for my $y (0 .. 127) {
        for my $x (0 .. 127) {
            my $edge = 40 + int(6 * sin($y / 11));
            my @c = (70, 120, 50, 255);
            if ($x >= $edge && $x < $edge + 48) {
                if ($stone) {
                    my $joint = ($y % 16 == 0) || ((($x - $edge) + (int($y / 16) % 2) * 8) % 16 == 0);
                    @c = $joint ? (90, 90, 95, 255) : (160, 158, 150, 255);
                } else {
                    @c = (140 + ($x * 7 + $y * 13) % 17, 110, 70, 255);
                }
            }
            $texels .= pack('C4', @c);
        }
    }
    return $texels;
}
write_file('Data/Models/Roads/Icon_RoadDirt_128.dds', dds_header(128, 128, 32, \@RGBA_MASKS, 0) . road_icon(0));
write_file('Data/Models/Roads/Icon_RoadStone_128.dds', dds_header(128, 128, 32, \@RGBA_MASKS, 0) . road_icon(1));

# The build menu bar's seven buttons and the clear tools' six: each a 48 x 48 icon of its
# button's colour inside a light rim with a pale picture of what it does, one column per
# button in the order of @BAR_ICON_COLOURS, one row per look (normal, hovered, pressed).
my @BAR_ICON_COLOURS = ([176, 120, 64], [97, 110, 171], [120, 161, 61], [150, 97, 48], [69, 150, 110],
                        [140, 130, 120], [171, 61, 51], [120, 140, 79], [171, 61, 51], [61, 130, 61],
                        [140, 140, 140], [110, 120, 150], [199, 181, 89]);
sub in_ellipse {
    my ($x, $y, $cx, $cy, $rx, $ry) = @_;
    return (($x - $cx) / $rx) ** 2 + (($y - $cy) / $ry) ** 2 <= 1.0;
}
sub house_glyph {
    my ($x, $y) = @_;
    return 1 if $y >= 10 && $y < 22 && abs($x - 23.5) <= ($y - 10) * 1.1 + 1;
    return $y >= 22 && $y <= 38 && $x >= 14 && $x <= 33 && !($x >= 21 && $x <= 26 && $y >= 29);
}
my @BAR_GLYPHS = (
    \&house_glyph,
    sub {                                      # the town: a keep between two halls
        my ($x, $y) = @_;
        return 1 if $x >= 18 && $x <= 29 && $y >= 12 && $y <= 38;
        return 1 if $y >= 8 && $y < 12 && ($x >= 18 && $x <= 20 || $x >= 23 && $x <= 24 || $x >= 27 && $x <= 29);
        return ($x >= 8 && $x <= 16 || $x >= 31 && $x <= 39) && $y >= 24 && $y <= 38;
    },
    sub {                                      # farming: three ears of grain
        my ($x, $y) = @_;
        for my $cx (14.5, 23.5, 32.5) {
            return 1 if abs($x - $cx) <= 1 && $y >= 16 && $y <= 40;
            return 1 if in_ellipse($x, $y, $cx, 13, 3, 6);
        }
        return 0;
    },
    sub {                                      # production: a hammer
        my ($x, $y) = @_;
        return ($x >= 11 && $x <= 36 && $y >= 9 && $y <= 18) || ($x >= 21 && $x <= 26 && $y > 18 && $y <= 40);
    },
    sub {                                      # beautification: a round tree
        my ($x, $y) = @_;
        return in_ellipse($x, $y, 23.5, 19, 11, 10) || ($x >= 22 && $x <= 25 && $y >= 28 && $y <= 40);
    },
    sub {                                      # roads: a road into the distance, dashed down the middle
        my ($x, $y) = @_;
        return 0 if $y < 8 || $y > 40 || abs($x - 23.5) > 3 + ($y - 8) * 0.4;
        return !(abs($x - 23.5) <= 1 && int($y / 4) % 2 == 0);
    },
    sub {                                      # remove: a cross
        my ($x, $y) = @_;
        return $x >= 10 && $x <= 37 && $y >= 10 && $y <= 37 && (abs($x - $y) <= 2 || abs($x + $y - 47) <= 2);
    },
    sub {                                      # clear resources: a tree and a stone
        my ($x, $y) = @_;
        return in_ellipse($x, $y, 16, 17, 8, 8) || ($x >= 15 && $x <= 17 && $y >= 24 && $y <= 38)
            || in_ellipse($x, $y, 31, 33, 10, 6);
    },
    sub {                                      # clear buildings: a house struck through
        my ($x, $y) = @_;
        return house_glyph($x, $y) && abs($x + $y - 47) > 2;
    },
    sub {                                      # clear trees: a fir
        my ($x, $y) = @_;
        return ($y >= 8 && $y <= 33 && abs($x - 23.5) <= ($y - 8) * 0.5 + 0.5) || ($x >= 22 && $x <= 25 && $y > 33 && $y <= 40);
    },
    sub {                                      # clear stones: two stones
        my ($x, $y) = @_;
        return in_ellipse($x, $y, 19, 31, 11, 7) || in_ellipse($x, $y, 31, 21, 8, 6);
    },
    sub {                                      # clear metal: an ingot
        my ($x, $y) = @_;
        return $y >= 19 && $y <= 34 && abs($x - 23.5) <= 15 - (34 - $y) * 0.35;
    },
    sub {                                      # take clearing orders back: a ring with a slash
        my ($x, $y) = @_;
        my $d = sqrt(($x - 23.5) ** 2 + ($y - 23.5) ** 2);
        return ($d >= 11 && $d <= 15) || ($d < 11 && abs($x - $y) <= 2);
    },
);
sub bar_icons {
    my $texels = '';
    for my $y (0 .. 143) {
        my ($look, $fy) = (int($y / 48), $y % 48);
        my $shade = $look == 1 ? 1.25 : $look == 2 ? 0.7 : 1.0;
        for my $x (0 .. 639) {
            my ($icon, $fx) = (int($x / 48), $x % 48);
            my @c = (0, 0, 0, 0);
            if ($icon < @BAR_ICON_COLOURS) {
                if ($fx < 2 || $fx > 45 || $fy < 2 || $fy > 45) {
                    @c = (230, 210, 160, 255);
                } elsif ($BAR_GLYPHS[$icon]->($fx, $fy)) {
                    @c = (250, 244, 220, 255);
                } else {
                    @c = ((map { my $v = int($_ * $shade); $v > 255 ? 255 : $v } @{ $BAR_ICON_COLOURS[$icon] }), 255);
                }
            }
            $texels .= pack('C4', @c);
        }
    }
    return $texels;
}
write_file('Data/Textures/GUI/BuildBarIcons.dds', dds_header(640, 144, 32, \@RGBA_MASKS, 0) . bar_icons());

# The HUD's window buttons and windows bar: sixteen columns of 56 x 57 texels, each with three
# looks down (normal, hovered, pressed). Columns: 0 annual log, 1 stock, 2 residents,
# 3 buildings, 4 minimap, 5 trees, 6 quick save, 7 exit to the menu, 8 status (top bar),
# 9 job board, 10 research, 11 town hall, then the grid modes at x 672 to 896: 12 none,
# 13 grid, 14 soil fertility, 15 ores. Glyphs are drawn in a 48 x 48 box at (4, 4).
my @HUD_GLYPHS = (
    sub { my ($x, $y) = @_; ($x >= 10 && $x <= 37 && $y >= 9 && $y <= 39) && !($x > 12 && $x < 35 && $y > 11 && $y < 37 && abs($x - 23.5) > 1) },
    sub { my ($x, $y) = @_; $x >= 10 && $x <= 37 && $y >= 10 && $y <= 37 && ($x <= 12 || $x >= 35 || $y <= 12 || $y >= 35 || abs($x - $y) <= 1 || abs($x + $y - 47) <= 1) },
    sub { my ($x, $y) = @_; in_ellipse($x, $y, 23.5, 14, 6, 6) || in_ellipse($x, $y, 23.5, 36, 12, 12) && $y <= 40 },
    \&house_glyph,
    sub { my ($x, $y) = @_; ($x >= 8 && $x <= 39 && $y >= 8 && $y <= 39 && ($x <= 10 || $x >= 37 || $y <= 10 || $y >= 37)) || in_ellipse($x, $y, 27, 20, 4, 4) },
    sub { my ($x, $y) = @_; in_ellipse($x, $y, 23.5, 19, 11, 10) || ($x >= 22 && $x <= 25 && $y >= 28 && $y <= 40) },
    sub { my ($x, $y) = @_; $x >= 10 && $x <= 37 && $y >= 10 && $y <= 37 && !($x >= 15 && $x <= 32 && $y >= 22 && $y <= 34) && !($x >= 17 && $x <= 30 && $y <= 16) },
    sub { my ($x, $y) = @_; ($x >= 12 && $x <= 28 && $y >= 9 && $y <= 39 && ($x <= 14 || $y <= 11 || $y >= 37)) || ($y >= 23 && $y <= 25 && $x >= 20 && $x <= 38) || (abs($y - 24) <= 38 - $x && $x >= 32 && $x <= 38) },
    sub { my ($x, $y) = @_; $x >= 10 && $x <= 37 && (($y >= 12 && $y <= 15) || ($y >= 22 && $y <= 25) || ($y >= 32 && $y <= 35)) },
    sub { my ($x, $y) = @_; ($x >= 11 && $x <= 36 && $y >= 9 && $y <= 18) || ($x >= 21 && $x <= 26 && $y > 18 && $y <= 40) },
    sub { my ($x, $y) = @_; ($x >= 20 && $x <= 27 && $y >= 8 && $y <= 20) || ($y > 20 && $y <= 39 && abs($x - 23.5) <= 4 + ($y - 20) * 0.6) },
    sub {
        my ($x, $y) = @_;
        return 1 if $x >= 18 && $x <= 29 && $y >= 12 && $y <= 38;
        return 1 if $y >= 8 && $y < 12 && ($x >= 18 && $x <= 20 || $x >= 23 && $x <= 24 || $x >= 27 && $x <= 29);
        return ($x >= 8 && $x <= 16 || $x >= 31 && $x <= 39) && $y >= 24 && $y <= 38;
    },
    sub { my ($x, $y) = @_; $x >= 8 && $x <= 39 && $y >= 8 && $y <= 39 && ($x <= 9 || $x >= 38 || $y <= 9 || $y >= 38) },
    sub { my ($x, $y) = @_; $x >= 8 && $x <= 39 && $y >= 8 && $y <= 39 && (($x - 8) % 8 <= 1 || ($y - 8) % 8 <= 1) },
    sub {
        my ($x, $y) = @_;
        for my $cx (14.5, 23.5, 32.5) {
            return 1 if abs($x - $cx) <= 1 && $y >= 16 && $y <= 40;
            return 1 if in_ellipse($x, $y, $cx, 13, 3, 6);
        }
        return 0;
    },
    sub { my ($x, $y) = @_; $y >= 19 && $y <= 34 && abs($x - 23.5) <= 15 - (34 - $y) * 0.35 },
);
my @HUD_COLOURS = ([92, 70, 46], [110, 84, 40], [70, 90, 120], [120, 72, 48], [52, 100, 80], [46, 110, 60],
                   [64, 80, 128], [128, 52, 44], [96, 80, 60], [112, 90, 44], [90, 60, 120], [130, 100, 40],
                   [70, 64, 58], [72, 84, 96], [70, 120, 40], [120, 96, 80]);
sub hud_button_icons {
    my $texels = '';
    for my $y (0 .. 170) {
        my ($look, $fy) = (int($y / 57), $y % 57);
        my $shade = $look == 1 ? 1.25 : $look == 2 ? 0.7 : 1.0;
        for my $x (0 .. 895) {
            my ($icon, $fx) = (int($x / 56), $x % 56);
            my @c;
            if ($fx < 2 || $fx > 53 || $fy < 2 || $fy > 54) {
                @c = (230, 210, 160, 255);
            } elsif ($HUD_GLYPHS[$icon]->($fx - 4, $fy - 4)) {
                @c = (250, 244, 220, 255);
            } else {
                @c = ((map { my $v = int($_ * $shade); $v > 255 ? 255 : $v } @{ $HUD_COLOURS[$icon] }), 255);
            }
            $texels .= pack('C4', @c);
        }
    }
    return $texels;
}
write_file('Data/Textures/GUI/HudButtons.dds', dds_header(896, 171, 32, \@RGBA_MASKS, 0) . hud_button_icons());

# The building catalogue's row icons, 256 x 64: the warnings in 30-pixel cells (stopped
# production at 73,2, the construction site at 73,33, unpaid upkeep at 106,2, no worker
# at 202,2), each a round plate, and a white five-pointed star at 2,2 (20 x 20) that the
# rows tint.
sub catalogue_icon_texel {
    my ($x, $y) = @_;
    my $in = sub { my ($l, $t) = @_; return $x >= $l && $x < $l + 30 && $y >= $t && $y < $t + 30; };
    if ($x >= 2 && $x < 22 && $y >= 2 && $y < 22) {
        my ($dx, $dy) = ($x - 11.5, $y - 12.5);
        my $r = sqrt($dx * $dx + $dy * $dy);
        my $a = atan2($dy, $dx) + 3.14159265 / 2;
        my $spike = 0.5 + 0.5 * cos(5 * $a);
        return $r < 4 + 6 * $spike ** 2 ? (255, 255, 255, 255) : (0, 0, 0, 0);
    }
    for my $cell ([73, 2, 0], [73, 33, 1], [106, 2, 2], [202, 2, 3]) {
        my ($l, $t, $kind) = @$cell;
        next unless $in->($l, $t);
        my ($fx, $fy) = ($x - $l, $y - $t);
        my $ring = (($fx - 14.5) ** 2 + ($fy - 14.5) ** 2);
        return (0, 0, 0, 0) if $ring > 196;               # outside the round plate
        if ($kind == 0) {                                 # two upright bars on amber
            return (250, 244, 220, 255) if $fy >= 8 && $fy < 22 && (($fx >= 9 && $fx < 13) || ($fx >= 17 && $fx < 21));
            return (214, 150, 40, 255);
        }
        if ($kind == 1) {                                 # a scaffold of crossed beams on ochre
            return (90, 60, 30, 255) if $fy >= 6 && $fy < 24 && (abs($fx - $fy) < 2 || abs($fx + $fy - 29) < 2 || $fx == 7 || $fx == 22);
            return (200, 170, 100, 255);
        }
        if ($kind == 2) {                                 # a coin struck through on red
            return (250, 244, 220, 255) if abs($fx + $fy - 29) < 2 && $fx > 5 && $fx < 24;
            return (236, 200, 80, 255) if $ring < 49;
            return (170, 40, 30, 255);
        }
        # a head and shoulders on grey
        return (250, 244, 220, 255) if (($fx - 14.5) ** 2 + ($fy - 10) ** 2) < 16
                                    || ($fy >= 16 && $fy < 24 && abs($fx - 14.5) < 7);
        return (110, 110, 120, 255);
    }
    return (0, 0, 0, 0);
}
sub catalogue_icons {
    my $texels = '';
    for my $y (0 .. 63) {
        for my $x (0 .. 255) {
            $texels .= pack('C4', catalogue_icon_texel($x, $y));
        }
    }
    return $texels;
}
write_file('Data/Textures/GUI/CatalogueIcons.dds', dds_header(256, 64, 32, \@RGBA_MASKS, 0) . catalogue_icons());

write_file('Data/Maps/Thornmere/Minimap.dds', dds_header(256, 256, 32, \@RGBA_MASKS, 0) . thornmere_minimap());
my @banners = ([[40, 70, 150], [230, 190, 60]], [[160, 40, 36], [240, 236, 220]],
               [[46, 110, 60], [236, 204, 80]], [[190, 140, 60], [30, 26, 24]]);
for my $i (0 .. $#banners) {
    write_file("Data/Textures/GUI/Banners/Banner_$i.dds",
               dds_header(64, 128, 32, \@RGBA_MASKS, 0) . town_banner($i, @{ $banners[$i] }));
}

write_file('MorvaData/Textures/Missing.dds', dds_header(64, 64, 32, \@RGBA_MASKS, 0) . checker_face(64));
write_file('MorvaData/Textures/MissingCube.dds', dds_header(16, 16, 32, \@RGBA_MASKS, 1) . (checker_face(16) x 6));
# The sample map's reflection probe: a cubemap of sky above and meadow below.
write_file('Data/Maps/Thornmere/Probes/PRB_Town.dds', dds_header(16, 16, 32, \@RGBA_MASKS, 1)
           . solid(16, 150, 180, 210, 255) x 2 . solid(16, 170, 200, 235, 255) . solid(16, 70, 96, 52, 255)
           . solid(16, 150, 180, 210, 255) x 2);
# The ambients' sky cube maps the environment panel offers (16 x 16 a face, faces +x, -x,
# +y, -y, +z, -z): each side face runs from its sky colour at the top to its horizon colour,
# the top face is the sky colour, the bottom face the ground's.
sub sky_side_face {
    my ($side, $sky, $horizon) = @_;
    my $texels = '';
    for my $y (0 .. $side - 1) {
        my $t = $y / ($side - 1);
        my @c = map { int($sky->[$_] + ($horizon->[$_] - $sky->[$_]) * $t + 0.5) } 0 .. 2;
        $texels .= pack('C4', @c, 255) x $side;
    }
    return $texels;
}
my %skies = (
    'SkyDay'      => [[96, 150, 220], [200, 222, 240], [80, 110, 60]],
    'SkyDusk'     => [[60, 52, 110], [236, 150, 90], [50, 44, 40]],
    'SkyOvercast' => [[140, 146, 152], [196, 200, 204], [86, 96, 80]],
);
for my $name (sort keys %skies) {
    my ($sky, $horizon, $ground) = @{ $skies{$name} };
    my $sideFace = sky_side_face(16, $sky, $horizon);
    write_file("Data/Textures/Cubemaps/$name.dds", dds_header(16, 16, 32, \@RGBA_MASKS, 1)
               . $sideFace x 2 . solid(16, @$sky, 255) . solid(16, @$ground, 255) . $sideFace x 2);
}
write_file('MorvaData/Textures/White.dds', dds_header(4, 4, 32, \@RGBA_MASKS, 0) . solid(4, 255, 255, 255, 255));
write_file('Data/Textures/GUI/black.dds', dds_header(4, 4, 32, \@RGBA_MASKS, 0) . solid(4, 0, 0, 0, 255));
# The mip-map test view's texture: 64 x 64 with its whole chain, each level one colour, so
# that the level the sampler takes shows at a glance.
# The picture a save without its own picture shows, 436 x 246 like a save's picture: a
# dark parchment with a lighter frame and a large question mark made of two strokes and
# a dot. Texels as RGBA rows from the top.
sub missing_save_texels {
    my @rows;
    for my $y (0 .. 245) {
        my $row = '';
        for my $x (0 .. 435) {
            my @c = (58, 46, 34);
            if ($x < 8 || $x > 427 || $y < 8 || $y > 237) {
                @c = (168, 122, 56);
            } else {
                my ($dx, $dy) = ($x - 218, $y - 96);
                my $r = sqrt($dx * $dx + $dy * $dy);
                my $arc = $r > 34 && $r < 52 && ($dy < 0 || $dx > 0);
                my $stem = abs($x - 218) < 9 && $y >= 140 && $y < 176;
                my $dot = (($x - 218) ** 2 + ($y - 200) ** 2) < 121;
                @c = (242, 209, 140) if $arc || $stem || $dot;
            }
            $row .= pack('C4', @c, 255);
        }
        push @rows, $row;
    }
    return @rows;
}

# The same picture as a 24-bit bottom-up BMP, the form a save's own picture has.
sub missing_save_bitmap {
    my @rows = missing_save_texels();
    my $pixels = '';
    for my $row (reverse @rows) {
        my $line = '';
        for my $x (0 .. 435) {
            my ($r, $g, $b) = unpack('C3', substr($row, $x * 4, 3));
            $line .= pack('C3', $b, $g, $r);
        }
        $pixels .= $line;                      # 436 x 3 bytes is a multiple of 4
    }
    return 'BM' . pack('V v v V', 54 + length($pixels), 0, 0, 54)
        . pack('V l< l< v v V V l< l< V V', 40, 436, 246, 1, 24, 0, length($pixels), 2835, 2835, 0, 0) . $pixels;
}

sub mip_test {
    my @colours = ([255, 0, 0], [0, 255, 0], [0, 0, 255], [255, 255, 0], [0, 255, 255], [255, 0, 255], [255, 255, 255]);
    my $header = dds_header(64, 64, 32, \@RGBA_MASKS, 0);
    substr($header, 28, 4) = pack('V', scalar @colours);                                   # mip count
    substr($header, 108, 4) = pack('V', unpack('V', substr($header, 108, 4)) | 0x8 | 0x400000);   # complex, mip map
    my $levels = '';
    for my $level (0 .. $#colours) {
        $levels .= solid(64 >> $level, @{ $colours[$level] }, 255);
    }
    return $header . $levels;
}
write_file('Data/Textures/MipMapTest.dds', mip_test());
write_file('Data/Textures/RGBPalette.dds', dds_header(400, 400, 32, \@RGBA_MASKS, 0) . palette());
write_file('Data/Shaders/PBR/BRDF_LUT.dds', dds_header(32, 32, 32, \@RG16_MASKS, 0) . brdf_lut(32, 128));
write_file('Data/Textures/Effects/noise512.dds', dds_header(512, 512, 32, \@RGBA_MASKS, 0) . white_noise(512));
write_file('Data/Textures/Effects/noisep1024.dds', dds_header(1024, 1024, 32, \@RGBA_MASKS, 0) . tiling_noise(1024));
write_file('Data/Textures/Effects/VignetteMask.dds', dds_header(64, 64, 32, \@RGBA_MASKS, 0) . vignette_mask(64));
write_file('Data/Textures/Effects/CameraDirt.dds', dds_header(64, 64, 32, \@RGBA_MASKS, 0) . specks(64, 0));
write_file('Data/Textures/Effects/Scratches.dds', dds_header(64, 64, 32, \@RGBA_MASKS, 0) . specks(64, 6));
# The editor's icon sheets: GUI_QE.dds (512 x 512, the toolbar's 32 x 32 cells, sixteen to a
# line: a framed tile per cell, its hue from the cell number, with a small mark of as many
# dots as the cell's number in its group of five; over the top of cell 16 the time line's two
# 12 x 13 key icons, a gold diamond for the selected key at x 3..15 and a pale one at x 17..29,
# y 34..47) and EditorIcon.dds (256 x 64, the scene's object markers: a ring per 32 x 32 cell).
sub key_icon_texel {
    my ($x, $y) = @_;
    return undef if $y < 34 || $y >= 47;
    my $left = $x >= 3 && $x < 15 ? 3 : $x >= 17 && $x < 29 ? 17 : return undef;
    my ($dx, $dy) = (abs($x - $left - 5.5), abs($y - 34 - 6));
    return (34, 30, 26, 255) if $dx + $dy > 6;
    return $left == 3 ? (255, 205, 60, 255) : (205, 200, 190, 255);
}
# The assembly editor's part list icons, 16 x 16 each over the corner of cells 43, 44, 59
# and 60: the eye of a shown part (353..369 x 67..83, a white eye with a dark pupil), of a
# hidden one (353..369 x 83..99, a grey closed lid), and the kinds' icons (mesh 369..385 x
# 67..83 a blue square, emitters 385..401 x 67..83 an orange disc, beam 369..385 x 83..99 a
# cyan bar, dummy 385..401 x 83..99 a grey cross, flare 369..385 x 99..115 a yellow ring).
sub part_icon_texel {
    my ($x, $y) = @_;
    return undef if $x < 353 || $x >= 401 || $y < 67 || $y >= 115;
    my ($col, $row) = (int(($x - 353) / 16), int(($y - 67) / 16));
    return undef if $col == 2 && $row == 2;
    my ($dx, $dy) = (($x - 353) % 16 - 7.5, ($y - 67) % 16 - 7.5);
    my $d = sqrt($dx * $dx + $dy * $dy);
    my @dark = (24, 22, 20, 255);
    if ($col == 0 && $row == 0) {
        return (20, 20, 20, 255) if $d < 2.5;
        return (250, 250, 245, 255) if ($dx / 7) ** 2 + ($dy / 4) ** 2 < 1;
        return @dark;
    }
    if ($col == 0 && $row == 1) {
        return (120, 115, 110, 255) if abs($dy) < 1 && abs($dx) < 6.5;
        return @dark;
    }
    return (abs($dx) < 5.5 && abs($dy) < 5.5 ? (60, 110, 230, 255) : @dark) if $col == 1 && $row == 0;
    return ($d < 5.5 ? (240, 140, 40, 255) : @dark) if $col == 2 && $row == 0;
    return (abs($dx - $dy) < 1.5 ? (60, 220, 230, 255) : @dark) if $col == 1 && $row == 1;
    return ((abs($dx) < 1 || abs($dy) < 1) && $d < 6.5 ? (170, 170, 170, 255) : @dark) if $col == 2 && $row == 1;
    return ($d > 3.5 && $d < 6 ? (245, 225, 60, 255) : @dark);
}
sub editor_toolbar_icons {
    my $texels = '';
    for my $y (0 .. 511) {
        my ($row, $fy) = (int($y / 32), $y % 32);
        for my $x (0 .. 511) {
            my ($col, $fx) = (int($x / 32), $x % 32);
            my $cell = $row * 16 + $col;
            my @c = key_icon_texel($x, $y);
            @c = part_icon_texel($x, $y) unless @c == 4;
            if (@c == 4) {
            } elsif ($fx < 2 || $fx > 29 || $fy < 2 || $fy > 29) {
                @c = (210, 190, 150, 255);
            } else {
                my $h = ($cell * 37) % 360;
                my @base = $h < 120 ? (150 + $h / 2, 110, 60) : $h < 240 ? (80, 120 + ($h - 120) / 3, 90) : (90, 100, 150 + ($h - 240) / 3);
                @c = ((map { int($_) } @base), 255);
                my $marks = $cell % 5 + 1;
                if ($fy >= 22 && $fy < 26 && $fx >= 5 && ($fx - 5) % 5 < 3 && int(($fx - 5) / 5) < $marks) {
                    @c = (250, 244, 220, 255);
                }
            }
            $texels .= pack('C4', @c);
        }
    }
    return $texels;
}
sub editor_object_icons {
    my $texels = '';
    for my $y (0 .. 63) {
        for my $x (0 .. 255) {
            my ($col, $fx, $fy) = (int($x / 32), $x % 32, $y % 32);
            my ($dx, $dy) = ($fx - 15.5, $fy - 15.5);
            my $d = sqrt($dx * $dx + $dy * $dy);
            my @c = $d > 9 && $d < 13 ? (200 + $col * 6, 220 - $col * 12, 120 + $col * 15, 255) : (0, 0, 0, 0);
            $texels .= pack('C4', @c);
        }
    }
    return $texels;
}
write_file('MorvaData/Textures/GUI_QE.dds', dds_header(512, 512, 32, \@RGBA_MASKS, 0) . editor_toolbar_icons());
write_file('MorvaData/Textures/EditorIcon.dds', dds_header(256, 64, 32, \@RGBA_MASKS, 0) . editor_object_icons());
write_file('MorvaData/Textures/GUI/GuiAtlas.dds', dds_header(64, 64, 32, \@RGBA_MASKS, 0) . gui_atlas());
write_file('MorvaData/Textures/LoadingSpinner.dds', dds_header(1024, 512, 32, \@RGBA_MASKS, 0) . loading_spinner());
write_file('Data/Textures/GUI/MenuBackground.dds', dds_header(1920, 1080, 32, \@RGBA_MASKS, 0) . menu_background());
write_file('MorvaData/Textures/GUI/StatusLine.dds', dds_header(352, 96, 32, \@RGBA_MASKS, 0) . status_line());
write_file('Data/Textures/Effects/PatriclesNew.dds', dds_header(64, 128, 32, \@RGBA_MASKS, 0) . particle_atlas());
write_file('Data/Textures/Effects/Flares.dds', dds_header(128, 256, 32, \@RGBA_MASKS, 0) . flare_atlas());
write_file('Data/Textures/Effects/Beam.dds', dds_header(16, 256, 32, \@RGBA_MASKS, 0) . beam_strip());
write_file('Data/Textures/GUI/Cursors.dds', dds_header(64, 32, 32, \@RGBA_MASKS, 0) . cursors());
write_file('Data/Textures/GUI/Popup.dds', dds_header(576, 256, 32, \@RGBA_MASKS, 0) . popup_sheet());
write_file('Data/Textures/GUI/MissingSave.dds', dds_header(436, 246, 32, \@RGBA_MASKS, 0) . join('', missing_save_texels()));
write_file('Data/Textures/GUI/MissingSave.bmp', missing_save_bitmap());

# The research window's atlas, 1024 x 1024. The boxes fill u 0..780, v 0..420: three state
# columns of 260 (available, not yet available, researched) by four kind rows of 105 (policy,
# unlock, bonus, any other), each a framed panel in its kind's colour with a dark track for the
# progress bar at (15..245, 37..45). The connector pieces are white for the sprite's colour:
# the horizontal texels at (784, 9..15), the up-going set at u 795..829 and the down-going set
# at u 831..865 (a band out of one side at the top or foot, a vertical run at u 14..20, a band
# into the other side; row 55 holds only the vertical run, the filler). The progress bar is the
# green block at (900..910, 0..8); the queue badges at v 782..990 are four kind rows of 52 by
# four slot columns: a disc with as many pips as the slot's place in the queue.
my @RESEARCH_KIND_COLOURS = ([120, 84, 150], [70, 104, 160], [84, 140, 76], [150, 108, 60]);
sub research_box_texel {
    my ($fx, $fy, $state, $kind) = @_;
    my @base = @{ $RESEARCH_KIND_COLOURS[$kind] };
    my $k = $state == 0 ? 1.0 : $state == 1 ? 0.55 : 1.0;
    @base = map { int(($_ + 90) * 0.9) } @base if $state == 2;     # researched: lighter, towards gold
    my $edge = $fx < 3 || $fx >= 257 || $fy < 3 || $fy >= 102;
    return (220, 196, 120, 255) if $edge && $state == 2;
    return (map { my $v = int($_ * $k * 1.35); $v > 255 ? 255 : $v } @base), 255 if $edge;
    return (30, 24, 18, 255) if $fx >= 15 && $fx < 245 && $fy >= 37 && $fy < 45;
    return (map { int($_ * $k) } @base), 255;
}
sub connector_texel {
    my ($fx, $fy, $up) = @_;                   # 34 x 110 cell
    my $vertical = $fx >= 14 && $fx < 20 && $fy >= 1;
    my $top = $fy >= 1 && $fy < 7;
    my $foot = $fy >= 104 && $fy < 110;
    my $on = $vertical || ($up ? (($foot && $fx < 20) || ($top && $fx >= 14)) : (($top && $fx < 20) || ($foot && $fx >= 14)));
    return $on ? (255, 255, 255, 255) : (0, 0, 0, 0);
}
sub badge_texel {
    my ($fx, $fy, $slot, $kind) = @_;
    my ($dx, $dy) = ($fx - 12.5, $fy - 12.5);
    return (0, 0, 0, 0) if $dx * $dx + $dy * $dy > 12 * 12;
    for my $p (0 .. $slot) {
        my ($px, $py) = (6 + 4 * $p, 12);
        return (250, 240, 210, 255) if abs($fx - $px) <= 1 && abs($fy - $py) <= 1;
    }
    return (map { int($_ * 1.2) } @{ $RESEARCH_KIND_COLOURS[$kind] }), 255;
}
sub research_atlas {
    my $texels = '';
    my $clear = pack('C4', 0, 0, 0, 0);
    for my $y (0 .. 1023) {
        for my $x (0 .. 1023) {
            my @c;
            if ($x < 780 && $y < 420) {
                @c = research_box_texel($x % 260, $y % 105, int($x / 260), int($y / 105));
            } elsif ($x == 784 && $y >= 9 && $y < 15) {
                @c = (255, 255, 255, 255);
            } elsif ($x >= 795 && $x < 829 && $y < 110) {
                @c = connector_texel($x - 795, $y, 1);
            } elsif ($x >= 831 && $x < 865 && $y < 110) {
                @c = connector_texel($x - 831, $y, 0);
            } elsif ($x >= 900 && $x < 910 && $y < 8) {
                @c = (120, 210, 90, 255);
            } elsif ($x < 208 && $y >= 782 && $y < 990) {
                @c = badge_texel($x % 52, ($y - 782) % 52, int($x / 52), int(($y - 782) / 52));
            } else {
                $texels .= $clear;
                next;
            }
            $texels .= pack('C4', @c);
        }
    }
    return $texels;
}
write_file('Data/Textures/GUI/ResearchAtlas.dds', dds_header(1024, 1024, 32, \@RGBA_MASKS, 0) . research_atlas());

# The research window's panorama, 4096 x 870, of which the window shows 1468 wide: a dusk sky
# over three ranges of rolling hills, the nearer ones darker, all tiling nothing.
sub research_panorama {
    my ($w, $h) = (4096, 870);
    my @ridges;
    for my $r (0 .. 2) {
        my @line;
        for my $x (0 .. $w - 1) {
            my $t = $x / $w * 6.2832;
            push @line, int(330 + 140 * $r + 45 * sin($t * (2 + $r) + $r) + 25 * sin($t * (7 + 2 * $r) + 1.3 * $r));
        }
        push @ridges, \@line;
    }
    my @hill = ([96, 104, 120], [70, 84, 70], [44, 56, 40]);
    my $texels = '';
    for my $y (0 .. $h - 1) {
        my $sky = pack('C4', int(60 + 120 * $y / $h), int(70 + 90 * $y / $h), int(120 + 40 * $y / $h), 255);
        my @shade = map { pack('C4', @{ $hill[$_] }, 255) } 0 .. 2;
        my $row = '';
        for my $x (0 .. $w - 1) {
            my $texel = $sky;
            for my $r (0 .. 2) {
                $texel = $shade[$r] if $y >= $ridges[$r][$x];
            }
            $row .= $texel;
        }
        $texels .= $row;
    }
    return $texels;
}
write_file('Data/Textures/GUI/ResearchPanorama.dds', dds_header(4096, 870, 32, \@RGBA_MASKS, 0) . research_panorama());


# The campaign's pictures. The advisors' portraits: a sheet of four 354-pixel cells in a
# 708 x 708 texture, each a face in a hood on its own backdrop colour (the introduction's
# advisor is the bottom-right cell).
sub campaign_portraits {
    my @backdrops = ([70, 90, 130], [120, 80, 60], [60, 110, 70], [110, 70, 120]);
    my $texels = '';
    for my $y (0 .. 707) {
        for my $x (0 .. 707) {
            my $cell = ($y >= 354 ? 2 : 0) + ($x >= 354 ? 1 : 0);
            my ($cx, $cy) = ($x % 354 - 177, $y % 354 - 160);
            my @c = @{ $backdrops[$cell] };
            my $hood = ($cx * $cx) / (120 * 120) + (($cy + 10) * ($cy + 10)) / (150 * 150);
            my $face = ($cx * $cx) / (70 * 70) + ($cy * $cy) / (90 * 90);
            @c = (92, 60, 40) if $hood < 1.0;
            @c = (226, 186, 150) if $face < 1.0;
            @c = (40, 30, 25) if $face < 1.0 && abs($cy + 15) < 8 && abs(abs($cx) - 28) < 10;
            $texels .= pack('C4', @c, 255);
        }
    }
    return $texels;
}
write_file('Data/Textures/Icons/CampaignPortraits/Portraits.dds', dds_header(708, 708, 32, \@RGBA_MASKS, 0) . campaign_portraits());

# The tutorial pages' pictures: strips 438 pixels wide and 100 high, one below the other,
# each a band of its own colour with a lighter frame.
sub tutorial_strips {
    my @bands = ([90, 120, 70], [130, 100, 60], [70, 100, 140], [120, 80, 80], [100, 100, 100]);
    my $texels = '';
    for my $y (0 .. 499) {
        my @c = @{ $bands[int($y / 100)] };
        for my $x (0 .. 437) {
            my $edge = $x < 4 || $x > 433 || $y % 100 < 4 || $y % 100 > 95;
            $texels .= pack('C4', (map { $edge ? int($_ * 1.5) : $_ } @c), 255);
        }
    }
    return $texels;
}
write_file('Data/Textures/GUI/TutorialStrips.dds', dds_header(438, 500, 32, \@RGBA_MASKS, 0) . tutorial_strips());

# The campaign map: parchment with the river of the sample map, 1024 x 576 (drawn at twice
# its size and scaled by half); its patches are cut from the same picture.
sub campaign_map {
    my $texels = '';
    for my $y (0 .. 575) {
        for my $x (0 .. 1023) {
            my $river = abs($x - 520 - 90 * sin($y / 90)) < 14;
            my $grain = (($x * 7 + $y * 13) % 17) / 17;
            my @c = $river ? (80, 110, 150) : map { int($_ * (0.92 + 0.08 * $grain)) } (214, 190, 140);
            $texels .= pack('C4', @c, 255);
        }
    }
    return $texels;
}
write_file('Data/Textures/GUI/CampaignMap.dds', dds_header(1024, 576, 32, \@RGBA_MASKS, 0) . campaign_map());

# The ring that marks the active quest on the campaign map, 128 x 128, clear inside and out.
sub campaign_marker {
    my $texels = '';
    for my $y (0 .. 127) {
        for my $x (0 .. 127) {
            my $r = sqrt(($x - 63.5) ** 2 + ($y - 63.5) ** 2);
            my $a = $r > 54 && $r < 62 ? 255 : 0;
            $texels .= pack('C4', 255, 255, 255, $a);
        }
    }
    return $texels;
}
write_file('Data/Textures/GUI/CampaignMarker.dds', dds_header(128, 128, 32, \@RGBA_MASKS, 0) . campaign_marker());

# The terrain paint brush shapes of table 83, 128 x 128, white with the stamp's strength in
# the alpha: a soft disc (full at the centre, falling to nothing at the rim), a hard disc
# and a square.
sub brush_shape {
    my ($kind) = @_;
    my $texels = '';
    for my $y (0 .. 127) {
        for my $x (0 .. 127) {
            my $r = sqrt(($x - 63.5) ** 2 + ($y - 63.5) ** 2) / 64;
            my $a = $kind eq 'soft' ? ($r < 1 ? int(255 * (1 - $r * $r)) : 0) : $kind eq 'hard' ? ($r < 1 ? 255 : 0) : 255;
            $texels .= pack('C4', 255, 255, 255, $a);
        }
    }
    return $texels;
}
write_file("Data/Textures/Brushes/Brush$_->[0].dds", dds_header(128, 128, 32, \@RGBA_MASKS, 0) . brush_shape($_->[1]))
    for (['Soft', 'soft'], ['Round', 'hard'], ['Square', 'square']);

# The map editor's object icons, 128 x 128: the scenery templates' pictures (column 7 of
# table 7) and the catalogue's four gameplay objects. Each is a framed tile in its own
# colour with a pale figure of what it stands for.
my %editor_figures = (
    post     => sub { my ($x, $y) = @_; ($x > 58 && $x < 70 && $y > 24 && $y < 112) || ($x > 30 && $x < 98 && $y > 30 && $y < 52) },
    flag     => sub { my ($x, $y) = @_; ($x > 34 && $x < 42 && $y > 16 && $y < 114) || ($x >= 42 && $x < 100 && $y > 20 && $y < 20 + (100 - $x) * 0.7) },
    cairn    => sub { my ($x, $y) = @_; (($x - 64) ** 2 + ($y - 92) ** 2 < 26 ** 2) || (($x - 64) ** 2 + ($y - 56) ** 2 < 18 ** 2) || (($x - 64) ** 2 + ($y - 30) ** 2 < 11 ** 2) },
    stone    => sub { my ($x, $y) = @_; ($x - 64) ** 2 / 30 ** 2 + ($y - 72) ** 2 / 40 ** 2 < 1 },
    mark     => sub { my ($x, $y) = @_; abs($x - 64) + abs($y - 64) < 44 && !(abs($x - 64) + abs($y - 64) < 28) },
    chimney  => sub { my ($x, $y) = @_; ($x > 46 && $x < 82 && $y > 36 && $y < 112) || ($x > 40 && $x < 88 && $y > 28 && $y < 40) || (($x - 72) ** 2 + ($y - 16) ** 2 < 10 ** 2) },
    torch    => sub { my ($x, $y) = @_; ($x > 59 && $x < 69 && $y > 50 && $y < 114) || (($x - 64) ** 2 / 14 ** 2 + ($y - 34) ** 2 / 22 ** 2 < 1) },
    pole     => sub { my ($x, $y) = @_; ($x > 60 && $x < 68 && $y > 12 && $y < 116) || (($x - 64) ** 2 + ($y - 14) ** 2 < 8 ** 2) },
    boundary => sub { my ($x, $y) = @_; $x > 42 && $x < 86 && $y > 30 && $y < 110 && !($y > 60 && $y < 68) },
    water    => sub { my ($x, $y) = @_; my $w = ($y - 24) % 28; $y > 20 && $y < 110 && abs($w - 10 - 6 * sin($x / 10)) < 4 },
    speaker  => sub { my ($x, $y) = @_; my $r = sqrt(($x - 36) ** 2 + ($y - 64) ** 2); ($x < 50 && abs($y - 64) < 14 && $x > 22) || ($x > 40 && (abs($r - 40) < 4 || abs($r - 62) < 4) && abs($y - 64) < ($x - 36) * 0.9) },
    path     => sub { my ($x, $y) = @_; my $c = 64 + 34 * sin(($x - 14) / 16); $x > 14 && $x < 114 && abs($y - $c) < 5 && (int($x / 9) % 2 == 0) },
    trigger  => sub { my ($x, $y) = @_; my $r = sqrt(($x - 64) ** 2 + ($y - 64) ** 2); abs($r - 40) < 6 || $r < 10 },
    animals  => sub { my ($x, $y) = @_; (($x - 60) ** 2 / 32 ** 2 + ($y - 68) ** 2 / 18 ** 2 < 1) || (($x - 96) ** 2 + ($y - 44) ** 2 < 12 ** 2) || ($y > 80 && $y < 110 && (abs($x - 40) < 4 || abs($x - 78) < 4)) },
);
sub editor_icon {
    my ($figure, @tile) = @_;
    my $draw = $editor_figures{$figure} or die "no editor figure $figure\n";
    my $texels = '';
    for my $y (0 .. 127) {
        for my $x (0 .. 127) {
            if ($x < 4 || $y < 4 || $x > 123 || $y > 123) {
                $texels .= pack('C4', 40, 32, 24, 255);
            } elsif ($draw->($x, $y)) {
                $texels .= pack('C4', 250, 244, 220, 255);
            } else {
                $texels .= pack('C4', @tile, 255);
            }
        }
    }
    return $texels;
}
for my $icon (['Scenery/Signpost', 'post', 150, 100, 50], ['Scenery/Banner', 'flag', 170, 50, 40],
              ['Scenery/WaysideCairn', 'cairn', 110, 110, 100], ['Scenery/Milestone', 'stone', 120, 124, 130],
              ['Scenery/Waymark', 'mark', 60, 120, 70], ['Scenery/Chimney', 'chimney', 140, 70, 50],
              ['Scenery/TorchPost', 'torch', 200, 120, 30], ['Scenery/Flagpole', 'pole', 60, 80, 150],
              ['Scenery/BoundaryStone', 'boundary', 90, 90, 70], ['Scenery/WaterPlane', 'water', 40, 90, 160],
              ['SoundEmitter', 'speaker', 120, 60, 150], ['Path', 'path', 90, 130, 60], ['Trigger', 'trigger', 180, 60, 60],
              ['FreeAnimals', 'animals', 130, 100, 40]) {
    my ($name, $figure, @tile) = @$icon;
    write_file("Data/Textures/Icons/$name.dds", dds_header(128, 128, 32, \@RGBA_MASKS, 0) . editor_icon($figure, @tile));
}
