#!/usr/bin/perl
# Writes the text sources of the wild animals' and their lairs' small models into the
# data tree (run by hand from the repository root, the outputs are committed):
#   perl tools/make-data-animals.pl
# Each model is a few boxes in one mesh with one material: a body, a head and four legs
# for an animal (facing +z, standing on y = 0), a mound with an opening for a lair.
# The five lair animals are skinned (a bone for the body, the head and each leg) and carry
# their rest, walk and extra clips under the names the game plays them by, with an
# animation system that loops each clip.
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
# name => [ rest clip, walk clip, extra clip ]; a deer's extra clip is its rest clip.
my %CLIPS = (
    Boar     => [ 'Boar_IdleBreathe', 'Boar_Walk', 'Boar_Attack1' ],
    Bear     => [ 'Bear_Idle4Legs', 'Bear_Walk', 'Bear_BiteAttack4Legs' ],
    Fox      => [ 'Fox_IdleBreathe', 'Fox_Walk', 'Fox_Bite' ],
    DeerStag => [ 'DeerStag_IdleLookAround', 'DeerStag_Walk', 'DeerStag_IdleLookAround' ],
    DeerDoe  => [ 'DeerDoe_IdleLookAround', 'DeerDoe_Walk', 'DeerDoe_IdleLookAround' ],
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

# The skinned twin of mesh_text: each vertex carries its bone (weight 1) after its record.
sub skinned_mesh_text {
    my ($v, $i, $bones) = @_;
    my $text = "txt\nMesh:\n{\n\tVertices:\n\t{\n\t\tXYZNTUVSKINN\t" . scalar(@$v) . "\n";
    for my $k (0 .. $#$v) {
        $text .= "\t\t$k\t" . join("\t", map { sprintf('%.4f', $_) } @{ $v->[$k] }, 1, 0, 0, 0) .
                 "\t$bones->[$k]\t0\t0\t0\n";
    }
    $text .= "\t}\n\tIndices:\n\t{\n\t\t" . scalar(@$i) . "\n";
    for (my $k = 0; $k < @$i; $k += 6) {
        $text .= "\t\t" . join("\t", @$i[$k .. $k + 5]) . "\n";
    }
    $text .= "\t}\n\tSubsets:\n\t{\n\t\t1\n\t\t0\t0\t" . scalar(@$i) . "\n\t}\n}\n";
    return $text;
}

sub f7 { return join("\t", map { sprintf('%.7f', $_) } @_); }

# A bone's key: its pivot in model space and a turn of $angle radians about axis x or y.
sub key {
    my ($time, $pivot, $axis, $angle) = @_;
    my ($s, $c) = (sin($angle / 2), cos($angle / 2));
    my @q = $axis eq 'y' ? (0, $s, 0, $c) : ($s, 0, 0, $c);
    return "\t\t\tKeyframe:\n\t\t\t{\n\t\t\t\tTime:\t" . f7($time) . "\n\t\t\t\tPosition:\t" . f7(@$pivot) .
           "\n\t\t\t\tScale:\t" . f7(1, 1, 1) . "\n\t\t\t\tRotationQuat:\t" . f7(@q) . "\n\t\t\t}\n";
}

# The bones' text (inverse bind matrices: the identity moved by minus each pivot) and the
# clips. $clips is a list of [ name, [ [ bone, axis, [ [ time, angle, dy, dz ] ... ] ] ... ] ];
# a bone that a clip does not name holds its rest pose at the clip's start and end.
sub clip_text {
    my ($names, $pivots, $clips) = @_;
    my $text = "txt\nBones:\n{\n";
    for my $b (0 .. $#$names) {
        my @p = @{ $pivots->[$b] };
        $text .= "\tBone:\n\t{\n\t\tName:\t$names->[$b]\n\t\tParentId:\t" . ($b == 0 ? -1 : $b <= 1 ? 0 : 1) .
                 "\n\t\tMatrix:\t" . f7(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -$p[0], -$p[1], -$p[2], 1) . "\n\t}\n";
    }
    $text .= "}\nAnimations:\n{\n\tTransformationSort:\t1\n";
    for my $clip (@$clips) {
        my ($name, $length, $tracks) = @$clip;
        my %track = map { $_->[0] => $_ } @$tracks;
        $text .= "\tAnimation:\t$name\n\t{\n";
        for my $b (0 .. $#$names) {
            $text .= "\t\tBone:\n\t\t{\n\t\t\tName:\t$names->[$b]\n";
            my @p = @{ $pivots->[$b] };
            my ($axis, $keys) = $track{$b} ? @{ $track{$b} }[1, 2] : ('x', [ [ 0, 0, 0, 0 ], [ $length, 0, 0, 0 ] ]);
            for my $k (@$keys) {
                my ($time, $angle, $dy, $dz) = @$k;
                $text .= key($time, [ $p[0], $p[1] + $dy, $p[2] + $dz ], $axis, $angle);
            }
            $text .= "\t\t}\n";
        }
        $text .= "\t}\n";
    }
    return $text . "}\n";
}

# Every clip loops on itself; the game switches between them by name.
sub animation_system_text {
    my @names = @_;
    my $text = "AnimationSystem:\n{\n\tVersion:\t1\n\tGlobalStack:\n\t{\n\t}\n\tSkinNodes:\n\t{\n";
    for my $n (@names) {
        $text .= "\t\tSkinNode:\t$n\n\t\t{\n\t\t\tAnimationClipName:\t$n\n\t\t\tCheckForNextAnimInterval:\tcheckOnAnimationEnd\n" .
                 "\t\t\tClipDuration:\t0.0000\n\t\t\tTransitions:\n\t\t\t{\n\t\t\t\tTransition:\n\t\t\t\t{\n" .
                 "\t\t\t\t\tNextNodeName:\t$n\n\t\t\t\t\tParentNodeName:\t$n\n\t\t\t\t\tPlayDirection:\tForward\n" .
                 "\t\t\t\t\tTransitionDuration:\t0.0000\n\t\t\t\t\tupdateRootBone:\t0\n\t\t\t\t\tConditions:\n" .
                 "\t\t\t\t\t{\n\t\t\t\t\t}\n\t\t\t\t}\n\t\t\t}\n\t\t}\n";
    }
    return $text . "\t}\n\tBlendShapeNodes:\n\t{\n\t}\n}\n";
}

sub material_text {
    my ($name, $r, $g, $b, $skinned) = @_;
    my $shader = $skinned ? "XYZNTUVSKINN\tData\\Shaders\\qdl_pbr_shader_skinn.fx" : "XYZNTUV\tData\\Shaders\\qdl_pbr_shader.fx";
    return sprintf("txt\nMaterial:\n{\n\tName:\t%s\n\tShader:\t%s\n" .
                   "\tRasterizerMode:\t0\n\tBlendMode:\t0\n\tDepthMode:\t0\n\tShadowCast:\t1\n\tShadowAccept:\t1\n" .
                   "\tDiffuseColor:\t%.4f\t%.4f\t%.4f\t1.0000\n\tpbrGlossiness:\t0.2000\n\tpbrSpecularLevel:\t0.1000\n" .
                   "\tTexture:\n\t{\n\t\tName:\tMorvaData\\Textures\\White.dds\n\t\tSlot:\t0\n\t\tType:\tFromFile\n\t}\n}\n",
                   $name, $shader, $r, $g, $b);
}

sub assembly_text {
    my ($key, $name, $radius, $centre, $size, $clips) = @_;
    my $animation = $clips ? "\tAnimFile:\t$clips\\$name.ani\n\tAnimSystemFile:\t$name.anisys\n" : '';
    return "txt:\n\tKeyName:\t$key\nFrustumRadius:\t" . sprintf('%.4f', $radius) . "\nMobility:\t0\nMass:\t100.0000\n" .
           "Hittable:\t1\nHitSphereDistance:\t200.0000\nHitModelDistance:\t100.0000\nAABBUse:\t1\n" .
           "AABBCenter:\t" . join("\t", map { sprintf('%.4f', $_) } @$centre) . "\n" .
           "AABBSize:\t" . join("\t", map { sprintf('%.4f', $_) } @$size) . "\n" .
           "StaticMesh:\n{\n\tInstanced:\t0\n\tMeshName:\t$name.mdl\n\tMaterialName:\t$name.mtr\n" . $animation .
           "\tPosition:\t0.0000\t0.0000\t0.0000\n\tRotation:\t0.0000\t0.0000\t0.0000\n" .
           "\tAngularVelocity:\t0.0000\t0.0000\t0.0000\n\tStreamDistance:\t1200.0000\n\tDrawDistance:\t600.0000\n" .
           "\tAditionalSort:\tDEFAULT\n\tScale:\t1.0000\t1.0000\t1.0000\n\tDrawShadowDistance:\t200.0000\n}\n";
}

for my $name (sort keys %ANIMALS) {
    my ($length, $height, $leg, $head, @colour) = @{ $ANIMALS{$name} };
    my (@v, @i, @bones);
    my $part = sub {   # a box that moves with one bone
        my ($bone, @corners) = @_;
        box(\@v, \@i, @corners);
        push @bones, $bone while @bones < @v;
    };
    my $w = $height * 0.8;
    my $neck = $leg + $height * 0.6;
    $part->(1, -$w / 2, $leg, -$length / 2, $w / 2, $leg + $height, $length / 2);
    $part->(2, -$head / 2, $neck, $length / 2, $head / 2, $neck + $head, $length / 2 + $head * 1.2);
    my $t = $leg * 0.3 + 0.05;
    my @pivots = ([ 0, 0, 0 ], [ 0, $leg + $height / 2, 0 ], [ 0, $neck + $head / 2, $length / 2 ]);
    my @names = ('Root', 'Body', 'Head');
    for my $sz (1, -1) {
        for my $sx (-1, 1) {
            my $x = $sx * ($w / 2 - $t / 2);
            my $z = $sz * ($length / 2 - $t);
            push @names, 'Leg' . ($sz > 0 ? 'Front' : 'Back') . ($sx < 0 ? 'Left' : 'Right');
            push @pivots, [ $x, $leg, $z ];
            $part->(scalar(@names) - 1, $x - $t / 2, 0, $z - $t / 2, $x + $t / 2, $leg, $z + $t / 2);
        }
    }
    # Rest: the body breathes and the head nods a little (a deer looks left and right);
    # walk: the diagonal legs swing together and the body bobs; extra: the head strikes down.
    my ($rest, $walk, $extra) = @{ $CLIPS{$name} };
    my $breath = $height * 0.02;
    my @restTracks = $name =~ /^Deer/
        ? ([ 2, 'y', [ [ 0, 0, 0, 0 ], [ 1, 0.5, 0, 0 ], [ 2, 0, 0, 0 ], [ 3, -0.5, 0, 0 ], [ 4, 0, 0, 0 ] ] ])
        : ([ 1, 'x', [ [ 0, 0, 0, 0 ], [ 1, 0, $breath, 0 ], [ 2, 0, 0, 0 ] ] ],
           [ 2, 'x', [ [ 0, 0, 0, 0 ], [ 1, 0.06, $breath, 0 ], [ 2, 0, 0, 0 ] ] ]);
    my $restLength = $name =~ /^Deer/ ? 4 : 2;
    my $swing = sub {
        my ($sign) = @_;
        return [ [ 0, 0, 0, 0 ], [ 0.25, 0.4 * $sign, 0, 0 ], [ 0.5, 0, 0, 0 ], [ 0.75, -0.4 * $sign, 0, 0 ], [ 1, 0, 0, 0 ] ];
    };
    my $bob = [ [ 0, 0, 0, 0 ], [ 0.25, 0, -$breath, 0 ], [ 0.5, 0, 0, 0 ], [ 0.75, 0, -$breath, 0 ], [ 1, 0, 0, 0 ] ];
    my @clips = ([ $rest, $restLength, \@restTracks ],
                 [ $walk, 1, [ [ 1, 'x', $bob ], [ 2, 'x', $bob ], [ 3, 'x', $swing->(1) ], [ 4, 'x', $swing->(-1) ],
                               [ 5, 'x', $swing->(-1) ], [ 6, 'x', $swing->(1) ] ] ]);
    if ($extra ne $rest) {
        my $lunge = $length * 0.08;
        push @clips, [ $extra, 1.2, [ [ 1, 'x', [ [ 0, 0, 0, 0 ], [ 0.4, 0, 0, $lunge ], [ 1.2, 0, 0, 0 ] ] ],
                                      [ 2, 'x', [ [ 0, 0, 0, 0 ], [ 0.4, 0.45, 0, $lunge ], [ 0.8, -0.1, 0, 0 ],
                                                  [ 1.2, 0, 0, 0 ] ] ] ] ];
    }
    my $top = $neck + $head;
    my $back = $length / 2 + $head * 1.2;
    my $radius = sqrt($back * $back + $top * $top);
    my $folder = 'AnimalsWild\\' . ($name =~ /^Deer/ ? 'Deer' : $name);
    my $dir = "Data/Models/AnimalsWild/" . ($name =~ /^Deer/ ? 'Deer' : $name);
    write_text("$dir/$name.mdl.u8", skinned_mesh_text(\@v, \@i, \@bones));
    write_text("$dir/$name.ani.u8", clip_text(\@names, \@pivots, \@clips));
    write_text("$dir/$name.anisys.u8", animation_system_text(map { $_->[0] } @clips));
    write_text("$dir/$name.mtr", material_text("Animal$name", @colour, 1));
    write_text("$dir/$name.asb.u8", assembly_text('ANIMAL_' . uc($name), $name, $radius,
        [ 0, $top / 2, $head * 0.6 ], [ $w > $head ? $w : $head, $top, $length + $head * 1.2 ], "Data\\Models\\$folder"));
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
