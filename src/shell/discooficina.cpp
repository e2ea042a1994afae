/*
 * Tells whether the office folder sits on a local disk or on a network share. It reads the
 * volume's file-system type through QStorageInfo, checks it against a fixed list of network types,
 * and turns the result into a caption.
 */
#include "shell/discooficina.h"

#include <QStorageInfo>
#include <QStringList>

namespace tenvora {

QString DiscoOficina::tipoSistemaArchivos(const QString &carpeta)
{
    const QStorageInfo volumen(carpeta);
    // When QStorageInfo cannot resolve the volume, the type comes back empty, and clasificar reads
    // that as Desconocido.
    if (!volumen.isValid())
        return {};
    return QString::fromUtf8(volumen.fileSystemType());
}

DiscoOficina::Clase DiscoOficina::clasificar(const QString &tipoSistemaArchivos)
{
    static const QStringList deRed = {
        QStringLiteral("nfs"),     QStringLiteral("nfs4"),       QStringLiteral("cifs"),
        QStringLiteral("smb3"),    QStringLiteral("smbfs"),      QStringLiteral("fuse.sshfs"),
        QStringLiteral("9p"),      QStringLiteral("afs"),        QStringLiteral("ncpfs"),
        QStringLiteral("ceph"),    QStringLiteral("glusterfs"),  QStringLiteral("fuse.glusterfs"),
        QStringLiteral("fuse.ceph"),
    };
    // The type is trimmed and lowercased, so " NFS4 " matches "nfs4". Any non-empty type not in
    // the list counts as Local, including ones never seen before.
    const QString tipo = tipoSistemaArchivos.trimmed().toLower();
    if (tipo.isEmpty())
        return Clase::Desconocido;
    if (deRed.contains(tipo))
        return Clase::Red;
    return Clase::Local;
}

bool DiscoOficina::esServidor(const QString &tipoSistemaArchivos)
{
    // Desconocido is not Local, so an empty type makes the workstation a non-server.
    return clasificar(tipoSistemaArchivos) == Clase::Local;
}

QString DiscoOficina::descripcion(Clase clase)
{
    switch (clase) {
    case Clase::Local:
        return QStringLiteral("disco fijo");
    case Clase::Red:
        return QStringLiteral("unidad de red");
    case Clase::Desconocido:
        break;
    }
    return QStringLiteral("no puedo determinarlo");
}

}  // namespace tenvora
