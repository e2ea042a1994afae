#pragma once

#include <QString>
#include <QStringList>

namespace tenvora {

// Our own ini file: sections, keys and raw values exactly as they stand
// (no re-escaping, commas are plain text). Every read sees the last write.
// Keys and sections compare without regard to case. Files are written in
// UTF-8; a file from an older installation that is not valid UTF-8 is read
// as Windows-1252. A missing or read-only file reads as empty and its writes
// fail silently, returning false.
class ArchivoIni {
public:
    explicit ArchivoIni(QString ruta);
    const QString &ruta() const { return m_ruta; }

    QString leerTexto(const QString &seccion, const QString &clave, const QString &porDefecto = {}) const;
    bool escribirTexto(const QString &seccion, const QString &clave, const QString &valor) const;
    bool existe(const QString &seccion, const QString &clave) const;
    // 0 (or porDefecto) when the key is missing or not a whole number.
    int leerEntero(const QString &seccion, const QString &clave, int porDefecto = 0) const;
    bool escribirEntero(const QString &seccion, const QString &clave, int valor) const;
    // Multi-line texts keep each line break as the two characters "/n".
    QString leerMultilinea(const QString &seccion, const QString &clave) const;
    bool escribirMultilinea(const QString &seccion, const QString &clave, const QString &texto) const;

    QStringList secciones() const;
    QStringList claves(const QString &seccion) const;
    bool borrarSeccion(const QString &seccion) const;

private:
    QString m_ruta;
};

}  // namespace tenvora
