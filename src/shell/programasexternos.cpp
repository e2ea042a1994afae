/*
 * Locates the restore tool, writes a desktop launcher file for the office and resolves the
 * frequent-questions address. The launcher's Exec line runs env with TENVORA_HOME set to the
 * office folder, followed by the program, and each of these two arguments is quoted by
 * citarArgumentoDesktop.
 */
#include "shell/programasexternos.h"

#include "core/archivoini.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

namespace tenvora {

QString ProgramasExternos::recuperaNube(const QString &carpetaPrograma)
{
    const QString nombre = QStringLiteral("RecuperaNube");
    const QString alLado = QDir(carpetaPrograma).filePath(nombre);
    // An executable next to the program wins over one on PATH, and findExecutable returns an empty
    // text when neither exists.
    if (QFileInfo(alLado).isExecutable())
        return alLado;
    return QStandardPaths::findExecutable(nombre);
}

QString ProgramasExternos::citarArgumentoDesktop(const QString &argumento)
{
    // Inside double quotes the launcher wants " ` $ \ escaped with a
    // backslash; the key's value then escapes every backslash once more.
    QString citado;
    for (const QChar c : argumento) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            citado += QLatin1Char('\\');
        citado += c;
    }
    // For example, a"b first becomes a\"b, then a\\"b, and is returned as "a\\"b".
    citado.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    return QLatin1Char('"') + citado + QLatin1Char('"');
}

QString ProgramasExternos::crearAccesoDirecto(const QString &carpetaEscritorio, const QString &programa,
                                              const QString &carpetaOficina)
{
    // mkpath also succeeds when the folder already exists; a failure here or at open returns an
    // empty path without writing anything.
    if (!QDir().mkpath(carpetaEscritorio))
        return {};
    const QString ruta = QDir(carpetaEscritorio).filePath(QStringLiteral("Tenvora.desktop"));
    QFile archivo(ruta);
    // Truncate replaces an earlier launcher of the same name.
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return {};
    QTextStream salida(&archivo);
    salida.setEncoding(QStringConverter::Utf8);
    salida << "[Desktop Entry]\n"
           << "Type=Application\n"
           << "Name=Tenvora\n"
           << "GenericName=Administración de alquileres\n"
           << "Exec=env " << citarArgumentoDesktop(QStringLiteral("TENVORA_HOME=") + carpetaOficina) << ' '
           << citarArgumentoDesktop(programa) << '\n'
           << "Path=" << carpetaOficina << '\n'
           << "Icon=tenvora\n"
           << "Terminal=false\n"
           << "Categories=Office;Finance;\n"
           << "StartupWMClass=Tenvora\n";
    salida.flush();
    archivo.close();
    // Write and close errors are checked only after close, so any of them yields an empty path.
    if (archivo.error() != QFile::NoError)
        return {};
    // Marks the launcher executable for its owner; the result of setPermissions is not checked, so
    // the path is returned either way.
    archivo.setPermissions(archivo.permissions() | QFile::ExeOwner | QFile::ExeUser);
    return ruta;
}

QString ProgramasExternos::direccionPreguntasFrecuentes(const QString &rutaIni)
{
    // A value that is blank after trimming falls back to kPreguntasFrecuentes.
    const QString configurada =
        ArchivoIni(rutaIni).leerTexto(QStringLiteral("Ayuda"), QStringLiteral("PreguntasFrecuentes")).trimmed();
    return configurada.isEmpty() ? kPreguntasFrecuentes : configurada;
}

}  // namespace tenvora
