#pragma once

#include <QString>

namespace tenvora {

// Messages and yes/no questions to the user. Logic asks through this so that
// tests answer the questions and nothing ever blocks on a message box. Texts
// are plain text; a window shows "\r\n" and "\r" as line breaks.
class Avisador {
public:
    virtual ~Avisador() = default;

    virtual void informar(const QString &texto, const QString &titulo = {}) = 0;
    virtual void advertir(const QString &texto, const QString &titulo = {}) = 0;
    virtual void error(const QString &texto, const QString &titulo = {}) = 0;
    // Yes/No question: true for "Sí".
    virtual bool preguntar(const QString &texto, const QString &titulo = {}) = 0;
};

}  // namespace tenvora
