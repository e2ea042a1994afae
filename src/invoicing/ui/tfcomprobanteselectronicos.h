#pragma once

#include "core/ui/ejecutardialogo.h"
#include "messaging/ajustesemail.h"
#include "invoicing/accesoafip.h"
#include "invoicing/listacomprobantes.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTableView;

namespace tenvora {

class Avisador;
class ModeloComprobantesElectronicos;
class TDModule1;

// "Comprobantes Electrónicos": the issued vouchers with their filters, the
// pop-up menu of a row (PDF, credit note, the logged XML, AFIP's copy, the
// PDF printed again) and the buttons that export exactly the rows shown
// (CSV, printed report, the sales information files). Opened from the main
// window for every voucher, or from a contract with its id preset.
class TFComprobantesElectronicos : public QDialog {
    Q_OBJECT
public:
    struct Opciones {
        Avisador *avisador = nullptr;  // message boxes over the window when null
        EjecutarDialogo ejecutar;
        FabricaAccesoAFIP accesoAFIP;  // the office's when empty
        // Opens a file (enCarpeta: shows its folder) with the system's program.
        std::function<void(const QString &ruta, bool enCarpeta)> abrir;
        qint64 idcontrato = 0;
        qint64 idliquidacion = 0;
        std::optional<AjustesEmail> ajustesEmail;  // the office's when not given
    };

    TFComprobantesElectronicos(TDModule1 &modulo, Opciones opciones, QWidget *padre = nullptr);
    ~TFComprobantesElectronicos() override;

    // "Filtrar Comprobantes" with the typed filters.
    void filtrar();
    const ListaComprobantesElectronicos &lista() const { return m_lista; }
    QLineEdit *filtro(const QString &nombre) const;  // "puntoVenta", "numero", "desde", "hasta", "cuitEmisor", "cuitCliente"
    QComboBox *tipo() const { return m_tipo; }
    QTableView *tabla() const { return m_tabla; }
    QLabel *total() const { return m_total; }
    QMenu *menuFila() const { return m_menu; }
    void seleccionarFila(int fila);

    // The pop-up entries, on the selected row.
    void abrirPdf(bool enCarpeta);
    void generarNotaCredito();
    void verXmlAsociados();
    void comprobanteOnline();
    void regenerarPdf();
    // "Enviar por Email": the composer for the contract's tenant or owner,
    // carrying the voucher's PDF when the transport takes files.
    void enviarPorEmail(bool paraInquilino);
    // The buttons.
    void generarCsv();
    void imprimirReporte();
    void generarArchivosIntercambio();
    // The pickers beside the filters.
    void elegirFecha(QLineEdit *caja);
    void elegirEmisor();
    void elegirCliente();

private:
    std::optional<TComprobanteE> seleccionado();
    // The selected voucher's PDF when it lies in the vouchers' folder; else
    // empty, said to the user when a row is selected.
    QString pdfSeleccionado();
    QString pedirArchivoTxt(const QString &titulo);
    void construir();

    TDModule1 &m_modulo;
    Opciones m_opciones;
    std::unique_ptr<Avisador> m_avisadorPropio;
    Avisador &m_avisador;
    ListaComprobantesElectronicos m_lista;
    ModeloComprobantesElectronicos *m_modelo = nullptr;
    QComboBox *m_tipo = nullptr;
    QTableView *m_tabla = nullptr;
    QLabel *m_total = nullptr;
    QMenu *m_menu = nullptr;
};

}  // namespace tenvora
