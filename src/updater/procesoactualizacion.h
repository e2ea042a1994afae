#pragma once

#include <QString>
#include <QStringList>

namespace tenvora {

// Where the updater program's output goes: log lines, and messages that a
// window turns into message boxes when they are to be shown.
class SalidaActualizacion {
public:
    enum class Tipo { Informacion, Error };
    virtual ~SalidaActualizacion() = default;

    virtual void registrar(const QString &linea) = 0;
    // mostrar is false for the messages a silent run keeps to the log.
    virtual void avisar(Tipo tipo, const QString &texto, bool mostrar) = 0;
};

// One run of the updater program on the office's database: enters the office
// folder, opens exactly its tenvora.db (never creating it), brings it up to
// date and reports how it went. The exit status of the program is the result.
class ProcesoActualizacion {
public:
    enum Resultado {
        Exito = 0,
        SinCarpeta = 1,      // the office folder cannot be used
        SinArchivo = 2,      // there is no tenvora.db to update
        SinConexion = 3,     // tenvora.db is there but cannot be opened, or is not an office's: nothing changed
        ErrorSentencia = 4,  // a statement of the update failed
    };

    // Silent when the first argument after the program name is exactly "-silent".
    static bool esSilencioso(const QStringList &argumentos);

    static Resultado ejecutar(bool silencioso, SalidaActualizacion &salida);

    static QString mensajeSinArchivo();
    static QString mensajeSinConexion();
    static QString mensajeBaseAjena();
    static QString mensajeExito();
};

}  // namespace tenvora
