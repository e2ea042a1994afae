#pragma once

#include "invoicing/credencialesafip.h"
#include "records/codigoscontrato.h"
#include "online/ajustesportal.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>

namespace tenvora {

class BaseDatos;
class Cifrador;
class ConfiguracionLocal;
class TDModule1;

// One synchronisation with the owners' portal, as the window "Sincronización"
// and tenvora-cli run it, in this order: the statements queued on the server
// for the office are applied locally (each marked done on the server right
// after it ran), then, when publishing is on (SincronizarVelmora not "0"),
// the index series are downloaded, half-written local rows are removed and
// the office's contact row and every contract marked exportado = 0 are
// published with its property, settlements and tax bills; the contracts are
// marked published only when all of that went through. A log row goes to
// the server, the server's date becomes the last synchronisation date (fa)
// and the version the server offers is compared with ours.
//
// Every value travels bound to a prepared statement, so the server holds
// exactly the local value (NULL included). A failing step raises (ErrorSql,
// ErrorSincronizacion) and leaves every exportado and fa as they were.
class Sincronizacion {
public:
    using Registro = std::function<void(const QString &linea)>;

    struct Resultado {
        int aplicadas = 0;
        int contratos = 0;
        int inmuebles = 0;
        int liquidaciones = 0;
        int tasas = 0;
        bool datosPublicados = false;
        std::map<TipoIndice, int> indices;  // values added per series
        std::optional<QString> nuevaVersion;
    };

    struct Parametros {
        AjustesPortal ajustes;
        bool publicar = true;         // SincronizarVelmora
        int tipo = 1;                 // origin written to the server's log row: 1 the menu, 2 tenvora-cli
        QString versionPrograma;      // "1.0.0.0"
        CredencialesAFIP credenciales;  // where the issuers' key files go
    };

    static inline const QString kErrorConexion =
        QStringLiteral("Problema en la conexión al servidor. \r\nReintente nuevamente en unos minutos.");
    static inline const QString kSoloServidor =
        QStringLiteral("La sincronización se debe hacer desde la \"PC servidor de Tenvora\".");
    static inline const QString kNuevaVersion =
        QStringLiteral("Existe una nueva versión disponible del programa.\r\rPuede descargar la actualización desde "
                       "la web o conectarse con nosotros.");
    static inline const QString kSeparador = QString(40, QLatin1Char('-'));

    // The office's settings: the portal, SincronizarVelmora, the issuers' folder.
    static Parametros parametrosDeLaOficina(const ConfiguracionLocal &config, BaseDatos &db, int tipo,
                                            const QString &versionPrograma);

    Sincronizacion(TDModule1 &modulo, Parametros parametros, Registro registro);

    // Opens and closes the portal connection: the error's text when it failed.
    std::optional<QString> probarConexion();

    Resultado EjecutarSincronizacion();

    // What the user is shown for an error that stopped a run.
    static QString textoError(const std::exception &error);

    // configuracion.fa deciphered: yyyymmdd, or empty when it cannot be read.
    static QString GetFechaUltimaSincronizacion(BaseDatos &db, const Cifrador &cifrador);
    // True when actual is an older version than ofrecida, comparing the
    // dot-separated numbers ("4.9" before "4.10"; a missing part counts 0).
    static bool EsVersionAnterior(const QString &actual, const QString &ofrecida);

private:
    qint64 cuentaDeLaOficina();
    int AplicarConsultasRemotas(qint64 cuenta);
    void EliminarLiquidacionesSinDatos();
    void EliminarTasasSinDatos();
    void SubirConfiguracion(qint64 cuenta);
    int SubirContratos(qint64 cuenta);
    int SubirInmuebles(qint64 cuenta);
    int SubirLiquidaciones(qint64 cuenta);
    int SubirTasas(qint64 cuenta);
    void marcarPublicados();
    void RegistrarSincronizacion(qint64 cuenta);
    void guardarFechaServidor();
    std::optional<QString> versionOfrecida();

    BaseDatos &local();

    TDModule1 &m_modulo;
    Parametros m_parametros;
    Registro m_registro;
    BaseDatos *m_portal = nullptr;
    QList<qint64> m_contratos;  // the contracts this run publishes
};

}  // namespace tenvora
