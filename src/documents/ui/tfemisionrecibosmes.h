/*
 * Declares the month-emission dialog, with an accessor for each input widget so callers and tests
 * can set the fields and read the progress directly. opciones() and iniciar() are the public path
 * into the model, while the layout builders and the print decision stay private.
 */
#pragma once

#include "documents/emisionrecibosmes.h"
#include "documents/ui/imprimirrecibo.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace tenvora {

class Avisador;
class ConfiguracionLocal;
class TDModule1;

// "Emision Recibos Mes": the month's receipts of every open settlement for
// the tenants or the owners, one after the other, each previewed or sent
// straight to the printer. A view over EmisionRecibosMes.
class TFEmisionRecibosMes : public QDialog {
    Q_OBJECT
public:
    // opciones may carry an avisador and the ejecutar and imprimir hooks. Any that are left empty
    // fall back to an owned AvisadorVentanas, to exec and to direct printing.
    TFEmisionRecibosMes(TDModule1 &modulo, const ConfiguracionLocal &config, bool paraInquilino,
                        QWidget *padre = nullptr, OpcionesVentanasRecibo opciones = {});
    ~TFEmisionRecibosMes() override;

    // The window's fields as the model's options.
    EmisionRecibosMes::Opciones opciones() const;
    // "Iniciar Proceso".
    std::vector<ReciboEmitido> iniciar();

    // Returns the type radio button at that position, or null when the position has no button.
    QRadioButton *tipo(int posicion) const;
    QComboBox *mes() const { return m_mes; }
    QComboBox *anio() const { return m_anio; }
    QRadioButton *fechaManual() const { return m_fechaManual; }
    QLineEdit *fecha() const { return m_fecha; }
    QCheckBox *confirmar() const { return m_confirmar; }
    QCheckBox *previsualizar() const { return m_previsualizar; }
    QComboBox *orden() const { return m_orden; }
    QComboBox *direccion() const { return m_direccion; }
    QLineEdit *saltear() const { return m_saltear; }
    QLineEdit *cantidad() const { return m_cantidad; }
    QProgressBar *progreso() const { return m_progreso; }
    QLabel *textoProgreso() const { return m_textoProgreso; }

private:
    // The builders create and store the widgets they hold, so they run once, from the constructor.
    QWidget *crearGrupoTipo();
    QWidget *crearGrupoPeriodo();
    QWidget *crearGrupoFecha();
    void elegirDia();
    bool mostrar(const Documento &documento);

    // Both references must outlive the dialog, which keeps no copy of either.
    TDModule1 &m_modulo;
    const ConfiguracionLocal &m_config;
    bool m_paraInquilino;
    OpcionesVentanasRecibo m_opciones;
    // Set only when the options brought no avisador; m_avisador then points into it.
    std::unique_ptr<Avisador> m_avisadorPropio;
    // Never null after construction: it is either the injected avisador or m_avisadorPropio.
    Avisador *m_avisador;

    // Created in the constructor and its builders and owned by the dialog through Qt parenting;
    // null only while construction is under way.
    QButtonGroup *m_tipos = nullptr;
    QComboBox *m_mes = nullptr;
    QComboBox *m_anio = nullptr;
    QRadioButton *m_fechaManual = nullptr;
    QLineEdit *m_fecha = nullptr;
    QToolButton *m_calendario = nullptr;
    QCheckBox *m_confirmar = nullptr;
    QCheckBox *m_previsualizar = nullptr;
    QComboBox *m_orden = nullptr;
    QComboBox *m_direccion = nullptr;
    QLineEdit *m_saltear = nullptr;
    QLineEdit *m_cantidad = nullptr;
    QPushButton *m_iniciar = nullptr;
    QProgressBar *m_progreso = nullptr;
    QLabel *m_textoProgreso = nullptr;
};

}  // namespace tenvora
