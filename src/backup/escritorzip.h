#pragma once

#include <QFile>
#include <QString>

#include <stdexcept>
#include <vector>

namespace tenvora {

class ErrorZip : public std::runtime_error {
public:
    explicit ErrorZip(const QString &mensaje) : std::runtime_error(mensaje.toStdString()), m_mensaje(mensaje) {}
    QString mensaje() const { return m_mensaje; }

private:
    QString m_mensaje;
};

// Writes a standard ZIP archive, every entry compressed with deflate and
// streamed from its file, so a large database never sits in memory. Names
// are taken as given: two entries may carry the same name. Archives and
// entries are limited to 4 GB (no ZIP64). Failures raise ErrorZip.
class EscritorZip {
public:
    explicit EscritorZip(const QString &archivo);  // replaces the file
    ~EscritorZip();

    void agregarArchivo(const QString &origen, const QString &nombre);
    void agregarBytes(const QByteArray &contenido, const QString &nombre);
    void cerrar();  // writes the central directory
    int entradas() const { return static_cast<int>(m_entradas.size()); }

private:
    struct Entrada {
        QByteArray nombre;
        quint32 crc = 0;
        quint32 comprimido = 0;
        quint32 original = 0;
        quint32 posicion = 0;
        quint16 hora = 0;
        quint16 fecha = 0;
    };
    template <typename Leer>
    void agregar(const QString &nombre, const QDateTime &modificado, Leer leer);
    void escribir(const QByteArray &bytes);

    QFile m_salida;
    std::vector<Entrada> m_entradas;
    bool m_cerrado = false;
};

}  // namespace tenvora
