# What the data generators share: writing a file below the output folder and the
# plain DDS header of an uncompressed texture.
package DataFiles;
use strict;
use warnings;
use File::Path qw(make_path);
use File::Basename qw(dirname);
use Exporter qw(import);

our @EXPORT_OK = qw(write_data_file dds_header @RGBA_MASKS @RG16_MASKS);

use constant {
    DDSD_BASE        => 0x1 | 0x2 | 0x4 | 0x8 | 0x1000 | 0x20000,   # caps, height, width, pitch, format, mips
    DDSCAPS_TEXTURE  => 0x1000,
    DDSCAPS_COMPLEX  => 0x8,
    DDSCAPS2_CUBE    => 0x200 | 0xFC00,                              # cube with all six faces
    DDPF_RGB         => 0x40,
    DDPF_ALPHAPIXELS => 0x1,
};

our @RGBA_MASKS = (0x000000ff, 0x0000ff00, 0x00ff0000, 0xff000000);
our @RG16_MASKS = (0x0000ffff, 0xffff0000, 0, 0);

# Writes the bytes to ROOT/PATH, making the folders on the way.
sub write_data_file {
    my ($root, $path, $bytes) = @_;
    my $full = "$root/$path";
    make_path(dirname($full));
    open(my $out, '>:raw', $full) or die "cannot write $full: $!\n";
    print $out $bytes;
    close($out);
}

# Magic and 124-byte header of a single-level texture (a cube when $cube is set).
sub dds_header {
    my ($width, $height, $bits, $masks, $cube) = @_;
    my $pfFlags = DDPF_RGB | ($masks->[3] ? DDPF_ALPHAPIXELS : 0);
    my $caps = DDSCAPS_TEXTURE | ($cube ? DDSCAPS_COMPLEX : 0);
    return "DDS " . pack('V7', 124, DDSD_BASE, $height, $width, $width * $bits / 8, 0, 1)
        . pack('V11', (0) x 11)
        . pack('V8', 32, $pfFlags, 0, $bits, @$masks)
        . pack('V5', $caps, $cube ? DDSCAPS2_CUBE : 0, 0, 0, 0);
}

1;
