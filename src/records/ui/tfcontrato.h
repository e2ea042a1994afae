#pragma once

#include "records/editorcontrato.h"
#include "core/ui/ejecutardialogo.h"

#include <QDialog>
#include <QMap>

#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QToolButton;

namespace tenvora {

class Avisador;
class ConfiguracionLocal;
class PanelServiciosContrato;
class TDModule1;

// What the contract editor is given besides the contract. Every picker and
// window it opens can be replaced (tests answer them); the real windows are
// used when a member is empty.
struct OpcionesTFContrato {
    // Messages and questions; message boxes over this window when null.
    Avisador *avisador = nullptr;
    // How the modal windows this one opens run (slot editor, pickers).
    EjecutarDialogo ejecutar;
    std::function<std::optional<qint64>(int idtipopersona)> elegirPersona;
    std::function<std::optional<qint64>()> elegirInmueble;
    // The range dialog: a new range from instalment `desde`, or new amounts.
    std::function<std::optional<TMontoAlquiler>(int desde)> pedirRango;
    std::function<std::optional<TMontoAlquiler>(const TMontoAlquiler &)> modificarRango;
    // "Cantidad de Meses": the months chosen.
    std::function<std::optional<int>()> elegirDuracion;
    std::function<std::optional<TMoneda>(const TMoneda &actual)> elegirMoneda;
    ResolverConflictoCarpeta resolverConflicto;
    // The period list offered after a save whose last period is very short.
    std::function<void(const TContrato &, const QString &direccion)> mostrarPeriodos;
    // "INFO Ley Alquileres 27.551"; the button is off without it.
    std::function<void()> mostrarLey27551;
};

// The contract editor ("Nuevo Contrato" / "Contratos"): tabs " Datos
// Principales ", " Montos Contrato " and " Servicios / Impuestos ". A view
// over EditorContrato, which holds the boxes, the checks and the save.
class TFContrato : public QDialog {
    Q_OBJECT
public:
    using Opciones = OpcionesTFContrato;

    TFContrato(TDModule1 &modulo, const ConfiguracionLocal &config, ContextoEditorContrato contexto,
               EditorContrato::Modo modo, qint64 idcontrato = 0, QWidget *padre = nullptr, Opciones opciones = {});
    ~TFContrato() override;

    EditorContrato &editor() { return m_editor; }

    QTabWidget *pestanas() const { return m_pestanas; }
    // Boxes by name: "inmueble", "propietarios", "inquilino1", "inquilino2",
    // "garante1".."garante3", "fecha_comienzo", "fecha_vencimiento",
    // "fecha_resicion", "codigo_interno", "codigo_interno_2",
    // "dia_vencimiento_pago", "deposito_garantia", "moneda_deposito",
    // "monto_admin", "monto_punitorios".
    QLineEdit *caja(const QString &nombre) const { return m_cajas.value(nombre); }
    // Choices: "tipo_recibo_inquilino", "tipo_recibo_propietario",
    // "tipo_factura", "moneda", "tipo_monto_admin", "tipo_monto_punitorios",
    // "indice", "frecuencia".
    QComboBox *lista(const QString &nombre) const { return m_listas.value(nombre); }
    // Buttons by name: "elegir_<box>", "quitar_<box>", "otroInquilino",
    // "otroGarante", "duracion", "elegir_moneda_deposito", "nuevoRango",
    // "quitarRango", "ley27551", "ayudaRecibos", "aceptar", "cancelar".
    QAbstractButton *boton(const QString &nombre) const { return m_botones.value(nombre); }
    QCheckBox *facturaElectronica() const { return m_facturaElectronica; }
    QCheckBox *pagoAsegurado() const { return m_pagoAsegurado; }
    QCheckBox *alarma() const { return m_alarma; }
    QLabel *avisoFactura() const { return m_avisoFactura; }
    QTableView *tablaRangos() const { return m_tablaRangos; }
    PanelServiciosContrato *panelServicios() const { return m_servicios; }

    // The button actions, callable from tests.
    void elegirInmueble();
    void elegirPersona(EditorContrato::Rol rol);
    void quitarPersona(EditorContrato::Rol rol);
    void agregarInquilino();
    void agregarGarante();
    void elegirDuracion();
    void elegirMonedaDeposito();
    void nuevoRango();
    void modificarRango(int fila);
    void quitarRango();
    // A choice of "Tipo Factura:" (0-3) and of "Indexación Mensual:" (its position).
    void cambiarTipoFactura(int tipo);
    void cambiarIndice(int posicion);
    // Copies the text boxes into the editor's state (typing does it as it goes).
    void leerCampos();
    // "Aceptar": true (and the window accepted) when the contract was saved.
    bool aceptar();

    // Opens the editor modally; true when something was saved, with the
    // contract's id in *idGuardado.
    static bool editar(QWidget *padre, TDModule1 &modulo, const ConfiguracionLocal &config,
                       ContextoEditorContrato contexto, EditorContrato::Modo modo, qint64 idcontrato = 0,
                       Opciones opciones = {}, qint64 *idGuardado = nullptr);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QWidget *crearDatosPrincipales();
    QWidget *crearMontos();
    QLineEdit *agregarCaja(const QString &nombre, QWidget *padre);
    QComboBox *agregarLista(const QString &nombre, const QStringList &opciones, QWidget *padre);
    QPushButton *agregarBoton(const QString &nombre, const QString &texto, QWidget *padre);
    QToolButton *agregarBotonChico(const QString &nombre, const QString &texto, const QString &ayuda, QWidget *padre);
    // An amount box and the choice of its kind, kept in the editor as they change.
    QLineEdit *cajaImporte(const QString &nombre, QString CajasContrato::*campo, QWidget *padre);
    QComboBox *listaTipo(const QString &nombre, QWidget *padre, std::function<void(int)> fijar);
    QWidget *cajaFecha(const QString &nombre, QString CajasContrato::*campo, QWidget *padre);
    void elegirFecha(QLineEdit *caja, QString CajasContrato::*campo);

    void mostrarTodo();
    void mostrarPersonas();
    void mostrarFactura();
    void mostrarMoneda();
    void mostrarIndice();
    void mostrarRangos();
    int ejecutar(QDialog &dialogo);

    TDModule1 &m_modulo;
    const ConfiguracionLocal &m_config;
    EditorContrato m_editor;
    Opciones m_opciones;
    std::unique_ptr<Avisador> m_avisadorPropio;
    Avisador *m_avisador;
    QMap<QString, QLineEdit *> m_cajas;
    QMap<QString, QComboBox *> m_listas;
    QMap<QString, QAbstractButton *> m_botones;
    QMap<QString, QList<QWidget *>> m_filas;  // rows that appear on demand, by box name
    QTabWidget *m_pestanas = nullptr;
    QCheckBox *m_facturaElectronica = nullptr;
    QCheckBox *m_pagoAsegurado = nullptr;
    QCheckBox *m_alarma = nullptr;
    QLabel *m_avisoFactura = nullptr;
    QTableView *m_tablaRangos = nullptr;
    QStandardItemModel *m_modeloRangos = nullptr;
    PanelServiciosContrato *m_servicios = nullptr;
    bool m_mostrando = false;
};

}  // namespace tenvora
