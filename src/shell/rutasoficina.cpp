/*
 * Derives every office path from one folder and manages folders and files beneath it. The
 * constructor makes the folder absolute, cleaned and slash-terminated, then appends fixed names to
 * it, so each later path builds on path_tenvora or path_recibos.
 */
#include "shell/rutasoficina.h"

#include <QDir>
#include <QFileInfo>

namespace tenvora {

namespace {
QString conBarra(const QString &carpeta)
{
    return carpeta.endsWith(QLatin1Char('/')) ? carpeta : carpeta + QLatin1Char('/');
}
}  // namespace

// For example, "datos/../oficina" under /srv becomes /srv/oficina/ and gives
// /srv/oficina/tenvora.db; each initializer reads a member declared before it, so the declaration
// order must stay as it is.
RutasOficina::RutasOficina(const QString &carpetaOficina)
    : path_tenvora(conBarra(QDir::cleanPath(QFileInfo(carpetaOficina).absoluteFilePath()))),
      path_adjuntos(path_tenvora + QStringLiteral("adjuntos/")),
      path_recibos(path_tenvora + QStringLiteral("recibos/")),
      path_recibos_electronicos(path_recibos + QStringLiteral("comprobantes-electronicos/")),
      path_logo(path_tenvora + QStringLiteral("logo_membrete.bmp")),
      path_firma_digital(path_tenvora + QStringLiteral("firma_digital_recibo.bmp")),
      path_ini(path_tenvora + QStringLiteral("tenvora.ini")),
      path_base(path_tenvora + QStringLiteral("tenvora.db"))
{
}

bool RutasOficina::crearCarpetasTrabajo(int anio) const
{
    // The year is padded to four digits, so 987 becomes "0987", and appended to folders that
    // already end in "/".
    const QString anioTexto = QString::number(anio).rightJustified(4, QLatin1Char('0'));
    const QStringList carpetas = {
        path_recibos,
        path_recibos + anioTexto,
        path_recibos_electronicos,
        path_recibos_electronicos + anioTexto,
        path_adjuntos,
        carpetaInterna(),
        carpetaCodigosBarra(),
        carpetaInterna() + QStringLiteral("cache"),
        carpetaInterna() + QStringLiteral("temp"),
    };
    bool todas = true;
    QDir dir;
    for (const QString &carpeta : carpetas)
        todas = dir.mkpath(carpeta) && todas;
    // rmdir only removes a folder that is empty, which is the condition wanted.
    for (const char *vieja : {"recibos2015", "recibos2016"})
        dir.rmdir(path_tenvora + QLatin1String(vieja));
    return todas;
}

void RutasOficina::borrarCodigosBarra() const
{
    QDir carpeta(carpetaCodigosBarra());
    if (!carpeta.exists())
        return;
    // Only .bmp files directly in the folder are removed; subfolders and other files stay, and
    // removal failures are ignored.
    const QStringList imagenes = carpeta.entryList({QStringLiteral("*.bmp")}, QDir::Files);
    for (const QString &imagen : imagenes)
        carpeta.remove(imagen);
}

qint64 RutasOficina::tamanoBase() const
{
    const QFileInfo info(path_base);
    // -1 covers a missing file, a directory or an unreadable file, while an empty database gives
    // 0.
    return info.isFile() && info.isReadable() ? info.size() : -1;
}

}  // namespace tenvora
