#!/usr/bin/perl
# Writes the text sources of the sun's small models and the "Sun:" blocks of the clear-sky
# weather ambients into the data tree (run by hand from the repository root, the outputs
# are committed):
#   perl tools/make-data-sun.pl
# The sun is a flat-coloured ball, a flare a thin flat-coloured ray along +x from its
# origin. Each clear ambient's sun stands in the direction of that ambient's light, well
# inside the far plane wherever the camera is over the map, with two flares; the overcast
# ambients have no sun (the mixer hides it while they hold).
use strict;
use warnings;
use File::Path qw(make_path);

my $DISTANCE = 1800;           # from the map's centre; the far plane is 2640
my $SIZE = 70;                 # the ball's diameter at that distance: about two degrees
my @CLEAR = qw(Default Sunny SpringSunny WinterSunny Frost);

sub write_text {
    my ($path, $text) = @_;
    my ($dir) = $path =~ m{^(.*)/};
    make_path($dir);
    open(my $out, '>:raw', $path) or die "cannot write $path: $!\n";
    print $out $text;
    close($out);
}

sub mesh_text {
    my ($v, $i) = @_;
    my $text = "txt\nMesh:\n{\n\tVertices:\n\t{\n\t\tXYZNTUV\t" . scalar(@$v) . "\n";
    for my $k (0 .. $#$v) {
        $text .= "\t\t$k\t" . join("\t", map { sprintf('%.4f', $_) } @{ $v->[$k] }) . "\n";
    }
    $text .= "\t}\n\tIndices:\n\t{\n\t\t" . scalar(@$i) . "\n";
    for (my $k = 0; $k < @$i; $k += 6) {
        $text .= "\t\t" . join("\t", @$i[$k .. $k + 5]) . "\n";
    }
    return $text . "\t}\n\tSubsets:\n\t{\n\t\t1\n\t\t0\t0\t" . scalar(@$i) . "\n\t}\n}\n";
}

# A ball of diameter 1 around the origin.
sub ball {
    my ($rings, $segments) = @_;
    my $pi = 4 * atan2(1, 1);
    my (@v, @i);
    for my $r (0 .. $rings) {
        my $theta = $pi * $r / $rings;
        for my $s (0 .. $segments) {
            my $phi = 2 * $pi * $s / $segments;
            my ($nx, $ny, $nz) = (sin($theta) * cos($phi), cos($theta), sin($theta) * sin($phi));
            push @v, [ 0.5 * $nx, 0.5 * $ny, 0.5 * $nz, $nx, $ny, $nz, -sin($phi), 0, cos($phi),
                       $s / $segments, $r / $rings ];
        }
    }
    for my $r (0 .. $rings - 1) {
        for my $s (0 .. $segments - 1) {
            my $a = $r * ($segments + 1) + $s;
            my $b = $a + $segments + 1;
            push @i, $a, $a + 1, $b, $a + 1, $b + 1, $b;
        }
    }
    return (\@v, \@i);
}

# A ray: a thin box from x = 0 to x = 100 (a flare's model points its +x along the firing;
# the flare's "Size:" scales it).
sub ray {
    my (@v, @i);
    my ($w, $l) = (2, 100);
    my @corners = ([ 0, -$w, -$w ], [ $l, -$w, -$w ], [ $l, $w, -$w ], [ 0, $w, -$w ],
                   [ 0, -$w, $w ], [ $l, -$w, $w ], [ $l, $w, $w ], [ 0, $w, $w ]);
    my @faces = ([ 0, 1, 2, 3, 0, 0, -1 ], [ 5, 4, 7, 6, 0, 0, 1 ], [ 3, 2, 6, 7, 0, 1, 0 ],
                 [ 4, 5, 1, 0, 0, -1, 0 ], [ 1, 5, 6, 2, 1, 0, 0 ], [ 4, 0, 3, 7, -1, 0, 0 ]);
    my @uv = ([ 0, 1 ], [ 1, 1 ], [ 1, 0 ], [ 0, 0 ]);
    for my $f (@faces) {
        my $first = scalar @v;
        for my $c (0 .. 3) {
            push @v, [ @{ $corners[ $f->[$c] ] }, @$f[4 .. 6], 1, 0, 0, @{ $uv[$c] } ];
        }
        push @i, $first, $first + 1, $first + 2, $first, $first + 2, $first + 3;
    }
    return (\@v, \@i);
}

sub material_text {
    my ($name, @colour) = @_;
    return sprintf("txt\nMaterial:\n{\n\tName:\t%s\n\tShader:\tXYZNTUV\tData\\Shaders\\qdl_debug_sphere.fx\n" .
                   "\tRasterizerMode:\t1\n\tBlendMode:\t0\n\tDepthMode:\t0\n\tShadowCast:\t0\n\tShadowAccept:\t0\n" .
                   "\tDiffuseColor:\t%.4f\t%.4f\t%.4f\t1.0000\n}\n", $name, @colour);
}

sub assembly_text {
    my ($key, $name, $centre, $size, $radius) = @_;
    return "txt:\n\tKeyName:\t$key\nFrustumRadius:\t" . sprintf('%.4f', $radius) . "\nMobility:\t0\nMass:\t0.0000\nHittable:\t0\nAABBUse:\t1\n" .
           "AABBCenter:\t" . join("\t", map { sprintf('%.4f', $_) } @$centre) . "\n" .
           "AABBSize:\t" . join("\t", map { sprintf('%.4f', $_) } @$size) . "\n" .
           "StaticMesh:\n{\n\tInstanced:\t0\n\tMeshName:\t$name.mdl\n\tMaterialName:\t$name.mtr\n" .
           "\tPosition:\t0.0000\t0.0000\t0.0000\n\tRotation:\t0.0000\t0.0000\t0.0000\n" .
           "\tAngularVelocity:\t0.0000\t0.0000\t0.0000\n\tStreamDistance:\t1000000.0000\n\tDrawDistance:\t1000000.0000\n" .
           "\tAditionalSort:\tDEFAULT\n\tScale:\t1.0000\t1.0000\t1.0000\n\tDrawShadowDistance:\t0.0000\n}\n";
}

write_text('Data/Models/Sky/Sun.mdl.u8', mesh_text(ball(8, 12)));
write_text('Data/Models/Sky/Sun.mtr', material_text('SunDisc', 1.0, 0.94, 0.72));
write_text('Data/Models/Sky/Sun.asb.u8', assembly_text('SUN', 'Sun', [ 0, 0, 0 ], [ 0.5, 0.5, 0.5 ], 0.5));
write_text('Data/Models/Sky/SunFlare.mdl.u8', mesh_text(ray()));
write_text('Data/Models/Sky/SunFlare.mtr', material_text('SunFlare', 1.0, 0.80, 0.45));
write_text('Data/Models/Sky/SunFlare.asb.u8', assembly_text('SUN_FLARE', 'SunFlare', [ 50, 0, 0 ], [ 50, 2, 2 ], 100));

# The ambients: the block goes after the light, replacing a block written before.
for my $name (@CLEAR) {
    my $path = "Data/Ambients/Weather/$name.amb";
    open(my $in, '<:raw', $path) or die "cannot read $path: $!\n";
    my $text = do { local $/; <$in> };
    close($in);
    $text =~ s/Sun:\n\{\n.*?\n\}\n//s;
    my ($x, $y, $z) = $text =~ /LightPosition:\s+(\S+)\s+(\S+)\s+(\S+)/ or die "$path: no light\n";
    my $length = sqrt($x * $x + $y * $y + $z * $z);
    my @at = map { sprintf('%.1f', $_ / $length * $DISTANCE) } ($x, $y, $z);
    my ($colour) = $text =~ /LightColor:\s+(\S+\s+\S+\s+\S+)/;
    my $sun = "Sun:\n{\n\tUniqueId:\t1\n\tKeyName:\tSUN_" . uc($name) . "\n\tName:\t${name}Sun\n" .
              "\tPosition:\t" . join("\t", @at) . "\n\tRotation:\t0.0\t0.0\t0.0\n" .
              "\tFileName:\tData\\Models\\Sky\\Sun.asb\n\tSize:\t$SIZE\n" .
              "\tSunColor0:\t$colour\t1.0\n\tSunColor1:\t1.00\t0.86\t0.55\t1.0\n\tSunGlowColor:\t$colour\t1.0\n" .
              "\tSunSpotTreshold:\t0.2\n" .
              "\tSolarFlare:\n\t{\n\t\tFileName:\tData\\Models\\Sky\\SunFlare.asb\n\t\tSize:\t0.8\t1.2\n" .
              "\t\tDelay:\t6.0\t14.0\n\t\tDuration:\t1.0\t2.5\n\t}\n" .
              "\tSolarFlare:\n\t{\n\t\tFileName:\tData\\Models\\Sky\\SunFlare.asb\n\t\tSize:\t0.6\t0.9\n" .
              "\t\tDelay:\t9.0\t20.0\n\t\tDuration:\t0.8\t2.0\n\t}\n}\n";
    $text =~ s/(Light:\n\{\n.*?\n\}\n)/$1$sun/s or die "$path: no light block\n";
    write_text($path, $text);
}
