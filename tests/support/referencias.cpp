/*
 * Helpers for golden-file tests: decoding a spreadsheet export and comparing text with a reference
 * file under the test data folder. A mismatch can rewrite the reference when an environment
 * variable asks for it.
 */
#include "support/referencias.h"

#include <QFile>
#include <QStringDecoder>

namespace tenvora::prueba {

namespace {

QString rutaReferencia(const QString &nombre)
{
    return QStringLiteral(TENVORA_TEST_DATA) + QLatin1Char('/') + nombre;
}

// Returns an empty array when the file cannot be opened, so a missing reference compares as empty
// text.
QByteArray leerBytes(const QString &archivo)
{
    QFile f(archivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

QString LeerTextoExportado(const QString &archivo)
{
    const QByteArray bytes = leerBytes(archivo);
    // The UTF-8 byte-order mark. It is stripped before decoding; without it the bytes are read as
    // Windows-1252.
    const QByteArray marca = QByteArrayLiteral("\xEF\xBB\xBF");
    if (bytes.startsWith(marca))
        return QString::fromUtf8(bytes.mid(marca.size()));
    QStringDecoder cp1252("windows-1252");
    return cp1252(bytes);
}

::testing::AssertionResult CoincideConReferencia(const QString &texto, const QString &nombre)
{
    const QString ruta = rutaReferencia(nombre);
    const QString esperado = QString::fromUtf8(leerBytes(ruta));
    if (esperado == texto)
        return ::testing::AssertionSuccess();
    // Only the exact value "1" rewrites the reference. The assertion still succeeds, with the
    // rewritten path in its message.
    if (qEnvironmentVariable("TENVORA_ACTUALIZAR_REFERENCIAS") == QStringLiteral("1")) {
        QFile f(ruta);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(texto.toUtf8());
        return ::testing::AssertionSuccess() << "reescrita " << ruta.toStdString();
    }
    return ::testing::AssertionFailure() << nombre.toStdString() << " difiere.\n--- esperado:\n"
                                         << esperado.toStdString() << "\n--- obtenido:\n"
                                         << texto.toStdString();
}

}  // namespace tenvora::prueba
