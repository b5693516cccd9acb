#!/usr/bin/perl
# Writes the text sources of the wild animals' and their lairs' small models into the
# data tree (run by hand from the repository root, the outputs are committed):
#   perl tools/make-data-animals.pl
# Each model is a few boxes in one mesh with one material: a body, a head and four legs
# for an animal (facing +z, standing on y = 0), a mound with an opening for a lair.
use strict;
use warnings;
use File::Path qw(make_path);

# name => [ body length, body height, leg height, head size, colour r g b ]
my %ANIMALS = (
    Boar     => [ 1.3, 0.55, 0.30, 0.45, 0.36, 0.26, 0.18 ],
    Bear     => [ 1.9, 0.85, 0.45, 0.60, 0.28, 0.18, 0.10 ],
    Fox      => [ 0.9, 0.30, 0.25, 0.28, 0.80, 0.42, 0.14 ],
    DeerStag => [ 1.5, 0.55, 0.75, 0.35, 0.62, 0.45, 0.28 ],
    DeerDoe  => [ 1.3, 0.48, 0.68, 0.30, 0.72, 0.55, 0.36 ],
);
# The further animals that the game keeps loaded: folder/name => [ length, height, colour r g b ],
# one box each (birds, sea animals and crabs have no legs here).
my %OTHERS = (
    'AnimalsWild/Hawk/Hawk'                => [ 0.5, 0.15, 0.45, 0.35, 0.25 ],
    'AnimalsWild/Dolphin/Dolphin1'         => [ 2.2, 0.5, 0.45, 0.50, 0.58 ],
    'AnimalsWild/Duck/Duck'                => [ 0.4, 0.25, 0.35, 0.30, 0.20 ],
    'AnimalsWild/Duck/DuckSmall'           => [ 0.2, 0.12, 0.55, 0.48, 0.30 ],
    'AnimalsWild/Crab/Crab'                => [ 0.3, 0.1, 0.75, 0.25, 0.15 ],
    'AnimalsWild/Crab/Crab2'               => [ 0.2, 0.08, 0.70, 0.35, 0.20 ],
    'AnimalsWild/Parrot/Parrot1'           => [ 0.35, 0.2, 0.20, 0.60, 0.25 ],
    'AnimalsWild/Orca/Orca'                => [ 6.0, 1.4, 0.10, 0.10, 0.12 ],
    'AnimalsWild/Seal/Seal_Idle'           => [ 1.6, 0.5, 0.40, 0.40, 0.42 ],
    'AnimalsWild/Seal/Seal_Swim'           => [ 1.6, 0.4, 0.40, 0.40, 0.42 ],
    'Animals/GreatWhiteShark/GreatWhiteShark' => [ 4.5, 1.0, 0.50, 0.55, 0.60 ],
);
# name => [ width, height, colour r g b ]
my %LAIRS = (
    BoarLair => [ 4.0, 1.2, 0.40, 0.33, 0.22 ],
    BearLair => [ 5.0, 2.0, 0.42, 0.40, 0.36 ],
    FoxLair  => [ 2.5, 0.8, 0.46, 0.36, 0.24 ],
    DeerLair => [ 3.0, 0.5, 0.36, 0.44, 0.22 ],
);

sub write_text {
    my ($path, $text) = @_;
    my ($dir) = $path =~ m{^(.*)/};
    make_path($dir);
    open(my $out, '>:raw', $path) or die "cannot write $path: $!\n";
    print $out $text;
    close($out);
}

# The faces of a box from (x0,y0,z0) to (x1,y1,z1): four vertices and two triangles each.
sub box {
    my ($v, $i, $x0, $y0, $z0, $x1, $y1, $z1) = @_;
    my @faces = (
        [ [ 1, 0, 0 ], [ 0, 0, 1 ], [ [ $x1, $y0, $z0 ], [ $x1, $y1, $z0 ], [ $x1, $y1, $z1 ], [ $x1, $y0, $z1 ] ] ],
        [ [ -1, 0, 0 ], [ 0, 0, -1 ], [ [ $x0, $y0, $z1 ], [ $x0, $y1, $z1 ], [ $x0, $y1, $z0 ], [ $x0, $y0, $z0 ] ] ],
        [ [ 0, 1, 0 ], [ 1, 0, 0 ], [ [ $x0, $y1, $z0 ], [ $x0, $y1, $z1 ], [ $x1, $y1, $z1 ], [ $x1, $y1, $z0 ] ] ],
        [ [ 0, -1, 0 ], [ 1, 0, 0 ], [ [ $x0, $y0, $z1 ], [ $x0, $y0, $z0 ], [ $x1, $y0, $z0 ], [ $x1, $y0, $z1 ] ] ],
        [ [ 0, 0, 1 ], [ -1, 0, 0 ], [ [ $x1, $y0, $z1 ], [ $x1, $y1, $z1 ], [ $x0, $y1, $z1 ], [ $x0, $y0, $z1 ] ] ],
        [ [ 0, 0, -1 ], [ 1, 0, 0 ], [ [ $x0, $y0, $z0 ], [ $x0, $y1, $z0 ], [ $x1, $y1, $z0 ], [ $x1, $y0, $z0 ] ] ],
    );
    my @uv = ([ 0, 1 ], [ 0, 0 ], [ 1, 0 ], [ 1, 1 ]);
    for my $f (@faces) {
        my ($n, $t, $corners) = @$f;
        my $first = scalar @$v;
        for my $c (0 .. 3) {
            push @$v, [ @{ $corners->[$c] }, @$n, @$t, @{ $uv[$c] } ];
        }
        push @$i, $first, $first + 1, $first + 2, $first, $first + 2, $first + 3;
    }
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
    $text .= "\t}\n\tSubsets:\n\t{\n\t\t1\n\t\t0\t0\t" . scalar(@$i) . "\n\t}\n}\n";
    return $text;
}

sub material_text {
    my ($name, $r, $g, $b) = @_;
    return sprintf("txt\nMaterial:\n{\n\tName:\t%s\n\tShader:\tXYZNTUV\tData\\Shaders\\qdl_pbr_shader.fx\n" .
                   "\tRasterizerMode:\t0\n\tBlendMode:\t0\n\tDepthMode:\t0\n\tShadowCast:\t1\n\tShadowAccept:\t1\n" .
                   "\tDiffuseColor:\t%.4f\t%.4f\t%.4f\t1.0000\n\tpbrGlossiness:\t0.2000\n\tpbrSpecularLevel:\t0.1000\n" .
                   "\tTexture:\n\t{\n\t\tName:\tMorvaData\\Textures\\White.dds\n\t\tSlot:\t0\n\t\tType:\tFromFile\n\t}\n}\n",
                   $name, $r, $g, $b);
}

sub assembly_text {
    my ($key, $name, $radius, $centre, $size) = @_;
    return "txt:\n\tKeyName:\t$key\nFrustumRadius:\t" . sprintf('%.4f', $radius) . "\nMobility:\t0\nMass:\t100.0000\n" .
           "Hittable:\t1\nHitSphereDistance:\t200.0000\nHitModelDistance:\t100.0000\nAABBUse:\t1\n" .
           "AABBCenter:\t" . join("\t", map { sprintf('%.4f', $_) } @$centre) . "\n" .
           "AABBSize:\t" . join("\t", map { sprintf('%.4f', $_) } @$size) . "\n" .
           "StaticMesh:\n{\n\tInstanced:\t0\n\tMeshName:\t$name.mdl\n\tMaterialName:\t$name.mtr\n" .
           "\tPosition:\t0.0000\t0.0000\t0.0000\n\tRotation:\t0.0000\t0.0000\t0.0000\n" .
           "\tAngularVelocity:\t0.0000\t0.0000\t0.0000\n\tStreamDistance:\t1200.0000\n\tDrawDistance:\t600.0000\n" .
           "\tAditionalSort:\tDEFAULT\n\tScale:\t1.0000\t1.0000\t1.0000\n\tDrawShadowDistance:\t200.0000\n}\n";
}

for my $name (sort keys %ANIMALS) {
    my ($length, $height, $leg, $head, @colour) = @{ $ANIMALS{$name} };
    my (@v, @i);
    my $w = $height * 0.8;
    box(\@v, \@i, -$w / 2, $leg, -$length / 2, $w / 2, $leg + $height, $length / 2);
    box(\@v, \@i, -$head / 2, $leg + $height * 0.6, $length / 2, $head / 2, $leg + $height * 0.6 + $head,
        $length / 2 + $head * 1.2);
    my $t = $leg * 0.3 + 0.05;
    for my $sx (-1, 1) {
        for my $sz (-1, 1) {
            my $x = $sx * ($w / 2 - $t / 2);
            my $z = $sz * ($length / 2 - $t);
            box(\@v, \@i, $x - $t / 2, 0, $z - $t / 2, $x + $t / 2, $leg, $z + $t / 2);
        }
    }
    my $top = $leg + $height * 0.6 + $head;
    my $back = $length / 2 + $head * 1.2;
    my $radius = sqrt($back * $back + $top * $top);
    my $dir = "Data/Models/AnimalsWild/" . ($name =~ /^Deer/ ? 'Deer' : $name);
    write_text("$dir/$name.mdl.u8", mesh_text(\@v, \@i));
    write_text("$dir/$name.mtr", material_text("Animal$name", @colour));
    write_text("$dir/$name.asb.u8", assembly_text('ANIMAL_' . uc($name), $name, $radius,
        [ 0, $top / 2, $head * 0.6 ], [ $w > $head ? $w : $head, $top, $length + $head * 1.2 ]));
}

for my $name (sort keys %LAIRS) {
    my ($width, $height, @colour) = @{ $LAIRS{$name} };
    my (@v, @i);
    box(\@v, \@i, -$width / 2, 0, -$width / 2, $width / 2, $height * 0.6, $width / 2);
    box(\@v, \@i, -$width / 3, $height * 0.6, -$width / 3, $width / 3, $height, $width / 3);
    box(\@v, \@i, -$width / 8, 0, $width / 2, $width / 8, $height * 0.4, $width / 2 + 0.2);   # the opening's lip
    my $radius = sqrt(2 * ($width / 2) ** 2 + $height * $height);
    write_text("Data/Models/Lairs/$name.mdl.u8", mesh_text(\@v, \@i));
    write_text("Data/Models/Lairs/$name.mtr", material_text("Lair$name", @colour));
    write_text("Data/Models/Lairs/$name.asb.u8", assembly_text('LAIR_' . uc($name), $name, $radius,
        [ 0, $height / 2, 0 ], [ $width, $height, $width + 0.4 ]));
}

for my $path (sort keys %OTHERS) {
    my ($length, $height, @colour) = @{ $OTHERS{$path} };
    my ($name) = $path =~ m{([^/]+)$};
    my (@v, @i);
    box(\@v, \@i, -$length / 6, 0, -$length / 2, $length / 6, $height, $length / 2);
    my $radius = sqrt(($length / 2) ** 2 + $height * $height);
    write_text("Data/Models/$path.mdl.u8", mesh_text(\@v, \@i));
    write_text("Data/Models/$path.mtr", material_text("Animal$name", @colour));
    write_text("Data/Models/$path.asb.u8", assembly_text('ANIMAL_' . uc($name), $name, $radius,
        [ 0, $height / 2, 0 ], [ $length / 3, $height, $length ]));
}
