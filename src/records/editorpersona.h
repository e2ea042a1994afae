#pragma once

#include "records/campopersonalizado.h"
#include "records/persona.h"

#include <QString>

#include <vector>

namespace tenvora {

class Avisador;
class TDModule1;

// The state and rules of the person editor, without a window: the fields
// being edited, one value per custom field of the person's kind, and
// "Aceptar" with its checks, questions and save.
class EditorPersona {
public:
    enum class Modo { Alta, Modificacion };

    // Alta starts an empty person of that kind; Modificacion loads idpersona.
    EditorPersona(TDModule1 &modulo, Modo modo, int idtipopersona, qint64 idpersona = 0);

    Modo modo() const { return m_modo; }
    int idtipopersona() const { return m_tipo; }
    // "Alta Propietario", "Modificación Garante"...
    QString titulo() const;

    // Every field of the person but the custom values and the birth date,
    // which the editor keeps as typed.
    TPersona &persona() { return m_persona; }
    const TPersona &persona() const { return m_persona; }
    // Birth date as shown, dd/mm/yyyy; empty for none.
    QString fechaNacimiento() const { return m_fechaNacimiento; }
    void fijarFechaNacimiento(const QString &ddmmaaaa) { m_fechaNacimiento = ddmmaaaa; }

    const std::vector<TCampoPersonalizado> &campos() const { return m_campos; }
    QString valorCampo(int indice) const;
    void fijarValorCampo(int indice, const QString &valor);

    // The person as the screen shows it now, saved or not (for the card).
    TPersona personaEnPantalla() const;

    // "Aceptar": the checks in their order, then the save. False when a check
    // stopped it, a question was answered "No" or the database refused; the
    // fields stay as typed.
    bool aceptar(Avisador &avisador);
    bool guardado() const { return m_guardado; }
    qint64 idpersona() const { return m_persona.id; }

    static inline const QString kSinNombre = QStringLiteral(
        "La persona ingresada no tiene nombre ni apellido. \rNo puede existir una persona sin estos datos.");
    static inline const QString kDocumentoRepetido =
        QStringLiteral("Ya existe una persona con el mismo número de documento.\rDesea continuar con el alta?");
    static inline const QString kFechaInvalida =
        QStringLiteral("La fecha de nacimiento no es válida. Ingrésela como dd/mm/aaaa o deje el campo vacío.");
    static QString preguntaCorrelacion(const QString &cuit);

private:
    TDModule1 &m_modulo;
    Modo m_modo;
    int m_tipo;
    TPersona m_persona;
    QString m_fechaNacimiento;
    std::vector<TCampoPersonalizado> m_campos;
    std::vector<QString> m_valores;
    bool m_guardado = false;
};

}  // namespace tenvora
