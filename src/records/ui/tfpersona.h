#pragma once

#include "records/editorpersona.h"

#include <QDialog>
#include <QMap>

#include <functional>
#include <memory>
#include <optional>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace tenvora {

class Avisador;
class CajaNotas;
class TDModule1;

// What the person editor is given besides the person.
struct OpcionesTFPersona {
    // Messages and questions; message boxes over this window when null.
    Avisador *avisador = nullptr;
    // The "..." of "Condición IVA:": the chosen condition, empty when
    // cancelled. The picker window when empty.
    std::function<QString(const QString &nombre, const QString &actual)> elegirCondicionIVA;
    // "Imprimir Formulario" with the person as the screen shows it; the
    // card's print preview when empty.
    std::function<void(const TPersona &)> imprimirFicha;
};

// The person editor: "Alta"/"Modificación" of an owner, tenant or guarantor.
// A view over EditorPersona, which holds the fields, checks and save.
class TFPersona : public QDialog {
    Q_OBJECT
public:
    using Opciones = OpcionesTFPersona;

    TFPersona(TDModule1 &modulo, EditorPersona::Modo modo, int idtipopersona, qint64 idpersona = 0,
              QWidget *padre = nullptr, Opciones opciones = {});
    ~TFPersona() override;

    EditorPersona &editor() { return m_editor; }
    // The box of a field by its column name ("nombre", "apodo", "telefono_1"...).
    QLineEdit *caja(const QString &columna) const { return m_cajas.value(columna); }
    CajaNotas *notas() const { return m_notas; }
    // The box of the i-th custom field.
    QLineEdit *cajaCampo(int indice) const;
    QGroupBox *grupoCampos() const { return m_grupoCampos; }

    // Copies the boxes into the editor's state.
    void leerCampos();
    // "Aceptar": true (and the window accepted) when the person was saved.
    bool aceptar();

    // Opens the editor modally; true when something was saved, with the
    // person's id in *idpersonaGuardada.
    static bool editar(QWidget *padre, TDModule1 &modulo, EditorPersona::Modo modo, int idtipopersona,
                       qint64 idpersona = 0, qint64 *idpersonaGuardada = nullptr);

private:
    QLineEdit *agregarCaja(const QString &columna, QString TPersona::*campo);
    void elegirCondicionIVA();
    void elegirFecha();
    void imprimir();

    TDModule1 &m_modulo;
    EditorPersona m_editor;
    Opciones m_opciones;
    std::unique_ptr<Avisador> m_avisadorPropio;
    Avisador *m_avisador;
    QMap<QString, QLineEdit *> m_cajas;
    std::vector<std::pair<QLineEdit *, QString TPersona::*>> m_vinculos;
    std::vector<QLineEdit *> m_cajasCampos;
    CajaNotas *m_notas = nullptr;
    QLineEdit *m_fecha = nullptr;
    QGroupBox *m_grupoCampos = nullptr;
};

}  // namespace tenvora
