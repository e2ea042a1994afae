/*
 * Tests DiscoOficina's classification of file-system type names. Local types are fixed disks that
 * may act as the office server, network types may not, and an empty type is reported as
 * undeterminable. Each class has a Spanish description. The second test reads the type of a real
 * temporary folder.
 */
#include "shell/discooficina.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using tenvora::DiscoOficina;

namespace {

TEST(DiscoOficina, SoloUnDiscoLocalHaceDeServidor)
{
    struct Caso {
        const char *tipo;
        bool servidor;
        const char *descripcion;
    };
    // Matching ignores case ("NFS4"), treats "fuse.sshfs" as a network type, and makes an empty
    // name both "not a server" and "cannot determine".
    const Caso casos[] = {
        {"ext4", true, "disco fijo"},      {"btrfs", true, "disco fijo"},     {"xfs", true, "disco fijo"},
        {"tmpfs", true, "disco fijo"},     {"vfat", true, "disco fijo"},      {"overlay", true, "disco fijo"},
        {"nfs", false, "unidad de red"},   {"NFS4", false, "unidad de red"},  {"cifs", false, "unidad de red"},
        {"smb3", false, "unidad de red"},  {"smbfs", false, "unidad de red"}, {"fuse.sshfs", false, "unidad de red"},
        {"9p", false, "unidad de red"},    {"afs", false, "unidad de red"},   {"ncpfs", false, "unidad de red"},
        {"ceph", false, "unidad de red"},  {"glusterfs", false, "unidad de red"},
        {"", false, "no puedo determinarlo"},
    };
    for (const Caso &c : casos) {
        const QString tipo = QString::fromLatin1(c.tipo);
        EXPECT_EQ(DiscoOficina::esServidor(tipo), c.servidor) << c.tipo;
        EXPECT_EQ(DiscoOficina::descripcion(DiscoOficina::clasificar(tipo)), QString::fromUtf8(c.descripcion)) << c.tipo;
    }
}

TEST(DiscoOficina, LeeElTipoDelVolumenDeUnaCarpeta)
{
    QTemporaryDir dir;
    // Only checks that a type is found, since the actual file system depends on the machine
    // running the test.
    EXPECT_FALSE(DiscoOficina::tipoSistemaArchivos(dir.path()).isEmpty());
}

}  // namespace
