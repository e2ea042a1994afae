#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace tenvora {

// A file the program could not copy, write or remove: the action stops and
// the user is shown the message.
class ErrorArchivo : public std::runtime_error {
public:
    explicit ErrorArchivo(const QString &mensaje) : std::runtime_error(mensaje.toStdString()), m_mensaje(mensaje) {}
    QString mensaje() const { return m_mensaje; }

private:
    QString m_mensaje;
};

// Writes (replacing) a text file in UTF-8; false when it cannot be written.
bool GuardarTextoEnArchivo(const QString &archivo, const QString &texto);
// The same for bytes already encoded. The old file stays whole until the new
// one is complete.
bool GuardarBytesEnArchivo(const QString &archivo, const QByteArray &bytes);
// Deletes the files of carpeta matching mascara ("*.pdf", without regard to
// case); returns how many went.
int BorrarArchivos(const QString &carpeta, const QString &mascara);
// Size in bytes; -1 when the file cannot be read.
qint64 TamanioArchivo(const QString &archivo);

}  // namespace tenvora
