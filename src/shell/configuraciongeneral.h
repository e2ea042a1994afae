#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace tenvora {

class Avisador;
class BaseDatos;
class ConfiguracionLocal;
class TDModule1;

// One setting of the "Configuración" dialog as text, with where it is read
// from and how it is written back. Names are "<ini section>/<key>" for the
// workstation's settings ("Misc/AlertaBackup") and "<table>/<column>" for
// the office's ("configuracion/impuesto3", "tipostasa/visible3"). Switches
// are "1"/"0", colours decimal 0x00BBGGRR, receipt kinds their position.
struct AjusteConfiguracion {
    struct Fuentes {
        BaseDatos &db;
        const ConfiguracionLocal &ini;
    };

    QString clave;
    std::function<QString(const Fuentes &)> leer;
    // Empty when the text can be stored, else the message to show.
    std::function<QString(const QString &)> validar;
    std::function<void(const Fuentes &, const QString &)> escribir;
    bool impuesto = false;  // written only once the tax names were unlocked
    bool secreto = false;   // never loaded nor printed: an empty text keeps the stored one
    QString variableEntorno = {};  // when set, it wins over the stored value and the field is not written
};

// The dialog's fields without the dialog: loaded from the ini and then the
// configuracion table where that is not empty, edited as texts, written
// back all at once by "Aceptar". The window, tenvora-cli and the tests drive
// it alike.
class ModeloConfiguracion {
public:
    static const std::vector<AjusteConfiguracion> &ajustes();
    static const AjusteConfiguracion *ajuste(const QString &clave);

    static inline const QString kPreguntaImpuestos = QStringLiteral(
        "¿Realmente desea modificar los nombres y visibilidad de los servicios / impuestos?\n\nAtención:\n"
        "Esto afecta a todo el programa en su conjunto, es decir a todos los contratos (actuales y futuros).");
    static inline const QString kAvisoTiposRecibo = QStringLiteral("Se cambiarán los tipos de recibo por defecto.");
    static inline const QString kTiposReciboCambiados = QStringLiteral(
        "Se cambiaron los tipos de recibo por defecto.\nEstas opciones se utilizarán a partir de ahora para los "
        "nuevos contratos.");
    static inline const QString kAccion = QStringLiteral("Cambios en Configuración");

    ModeloConfiguracion(TDModule1 &modulo, const ConfiguracionLocal &ini);

    // Reads every field, then applies the forced online backup: with the
    // switch backup_online_forzado at 1 the online interval is one day and
    // both online boxes are on, all three locked.
    void cargar();

    QString valor(const QString &clave) const;
    void fijar(const QString &clave, const QString &valor);
    const std::map<QString, QString> &valores() const { return m_valores; }

    bool backupOnlineForzado() const { return m_backupOnlineForzado; }
    bool impuestosDesbloqueados() const { return m_impuestosDesbloqueados; }
    // "Editar Impuestos / Servicios": asks, and unlocks on "Sí".
    bool desbloquearImpuestos(Avisador &avisador);
    // Either default receipt kind differs from the one read at opening.
    bool cambianTiposRecibo() const;

    // The first field whose text cannot be stored: its name and message.
    std::optional<std::pair<QString, QString>> primerError() const;

    // "Aceptar": a field that cannot be stored is shown and nothing is
    // written; else the audit row and every field (tax names and visibility
    // only when unlocked), and the receipt-kind message when they changed.
    bool aceptar(Avisador &avisador);

    // One field written the way "Aceptar" writes it, with its audit row
    // (tenvora-cli). Raises ErrorConversion for an unknown name or a value
    // that cannot be stored.
    static void escribirUno(TDModule1 &modulo, const ConfiguracionLocal &ini, const QString &clave,
                            const QString &valor);

private:
    AjusteConfiguracion::Fuentes fuentes() const;

    TDModule1 &m_modulo;
    const ConfiguracionLocal &m_ini;
    std::map<QString, QString> m_valores;
    QString m_tipoPropietarioInicial;
    QString m_tipoInquilinoInicial;
    bool m_backupOnlineForzado = false;
    bool m_impuestosDesbloqueados = false;
};

}  // namespace tenvora
