#pragma once

#include "core/ui/ejecutardialogo.h"
#include "invoicing/accesoafip.h"
#include "invoicing/diagnosticoafip.h"
#include "invoicing/emisorcomprobantee.h"

#include <QList>
#include <QWidget>

#include <memory>

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace tenvora {

class Avisador;
class TDModule1;

// The invoicing page of the settings dialog: the configured issuer CUITs,
// "Editar CUIT" ("Datos de CUIT") and the AFIP checks writing their progress
// into a log box. Edited issuers are written only by guardar(), which the
// settings dialog calls when it is accepted (then the main window reloads
// its issuer list).
class PaginaFacturacionElectronica : public QWidget {
    Q_OBJECT
public:
    struct Opciones {
        Avisador *avisador = nullptr;  // message boxes over the page when null
        EjecutarDialogo ejecutar;
        FabricaAccesoAFIP accesoAFIP;  // the office's when empty
    };

    PaginaFacturacionElectronica(TDModule1 &modulo, Opciones opciones, QWidget *padre = nullptr);
    ~PaginaFacturacionElectronica() override;

    const QList<TEmisorComprobanteE> &emisores() const { return m_emisores; }
    QListWidget *listaCuits() const { return m_cuits; }
    QPlainTextEdit *log() const { return m_log; }
    QPushButton *boton(const QString &texto) const;

    // The buttons' actions on the selected CUIT.
    void testComunicacion();
    void pruebaAccesoWSAA();
    void nuevoTicket();
    void pruebaWSFEv1();
    void puntosVenta();
    void consultarPadron();
    void editarCuit();

    // Writes the issuers edited since the page opened; false when none was.
    bool guardar();

    static inline const QString kConfirmarEdicion = QStringLiteral(
        "Atención:\r\nEstos parámetros definen la forma y comportamiento en la comunicación con la AFIP.\r\n\r\nQuedará "
        "registrado el cambio.\r\n\r\n¿Está seguro de continuar con la modificación?");

private:
    const TEmisorComprobanteE *emisorElegido() const;
    QString cuitElegido() const;
    // Runs a check with the hourglass and its button off, then logs its lines.
    void ejecutar(QPushButton *boton,
                  const std::function<DiagnosticoFacturacion::Resultado(DiagnosticoFacturacion &)> &chequeo);
    DiagnosticoFacturacion &diagnostico();

    TDModule1 &m_modulo;
    Opciones m_opciones;
    std::unique_ptr<Avisador> m_avisadorPropio;
    Avisador &m_avisador;
    QList<TEmisorComprobanteE> m_emisores;
    QList<qint64> m_editados;
    std::unique_ptr<AccesoAFIP> m_acceso;
    std::unique_ptr<DiagnosticoFacturacion> m_diagnostico;
    QListWidget *m_cuits = nullptr;
    QPlainTextEdit *m_log = nullptr;
};

}  // namespace tenvora
