#pragma once

#include "records/editorinmueble.h"
#include "records/ui/tfimportarinmueble.h"

#include <QDialog>
#include <QMap>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tenvora {

class Avisador;
class CajaNotas;
class TDModule1;

// What the property editor is given besides the property.
struct OpcionesTFInmueble {
    // Messages and questions; message boxes over this window when null.
    Avisador *avisador = nullptr;
    // The pickers this window opens; the real windows when empty.
    std::function<std::optional<qint64>()> elegirPropietario;
    std::function<std::optional<qint64>(qint64 excluir)> elegirInmueble;
    std::function<std::optional<TFImportarInmueble::Grupos>(const QString &direccion)> elegirGrupos;
    // Which further owner "Borrar" removes, from their descriptions.
    std::function<std::optional<int>(const QStringList &descripciones)> elegirAdicional;
    // "Imprimir Formulario": the blank property card's print preview when empty.
    std::function<void()> imprimirFicha;
};

// The property editor ("Inmuebles"): the property, its administration and
// caretaker, its owners and further owners. A view over EditorInmueble.
class TFInmueble : public QDialog {
    Q_OBJECT
public:
    using Opciones = OpcionesTFInmueble;

    TFInmueble(TDModule1 &modulo, EditorInmueble::Modo modo, qint64 idinmueble = 0, QWidget *padre = nullptr,
               Opciones opciones = {});
    ~TFInmueble() override;

    EditorInmueble &editor() { return m_editor; }
    // The box of a field by its column name ("calle", "numero",
    // "administrador", "encargado_telefono_1"...); the administration's
    // own "direccion", "cp" and "email" are "adm_direccion", "adm_cp", "adm_email".
    QLineEdit *caja(const QString &nombre) const { return m_cajas.value(nombre); }
    QComboBox *clase() const { return m_clase; }
    QPushButton *boton(const QString &nombre) const;

    void leerCampos();
    void mostrarCampos();
    bool aceptar();

    // The button actions, callable from tests.
    void elegirPropietario1();
    void elegirPropietario2();
    void quitarPropietario2();
    void agregarAdicional();
    void verAdicionales();
    void borrarAdicional();
    void importar();

    // Opens the editor modally; true when something was saved, with the
    // property's id in *idinmuebleGuardado.
    static bool editar(QWidget *padre, TDModule1 &modulo, EditorInmueble::Modo modo, qint64 idinmueble = 0,
                       qint64 *idinmuebleGuardado = nullptr);

    static const QStringList &opcionesClase();

private:
    QLineEdit *agregarCaja(const QString &nombre);
    QPushButton *agregarBoton(const QString &nombre, const QString &texto);
    std::optional<qint64> pedirPropietario();
    void mostrarPropietarios();

    TDModule1 &m_modulo;
    EditorInmueble m_editor;
    Opciones m_opciones;
    std::unique_ptr<Avisador> m_avisadorPropio;
    Avisador *m_avisador;
    QMap<QString, QLineEdit *> m_cajas;
    QMap<QString, QPushButton *> m_botones;
    QComboBox *m_clase = nullptr;
    CajaNotas *m_notas = nullptr;
    QLabel *m_cantidad = nullptr;
};

}  // namespace tenvora
