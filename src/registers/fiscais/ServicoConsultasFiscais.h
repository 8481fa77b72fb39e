#pragma once
#include <QString>
#include <QVariantMap>

namespace qelt::registers {

// A statement and the values it binds, for a lookup's grid to open.
struct TConsultaSQL {
    QString Texto;
    QVariantMap Parametros;
};

// The statements of the tax code lookups (NCM, states, CFOP, ICMS situations, PIS/COFINS, IPI):
// which rows each lookup lists and how a typed text narrows them. Typed texts are always bound.
class TServicoConsultasFiscais {
public:
    static TConsultaSQL NCMs();
    // Digits match inside the code; anything else inside the description, in upper case.
    static TConsultaSQL BuscaNCM(const QString& texto);
    // Empty: every state by name; up to two characters: the state of that abbreviation;
    // longer: the states whose name holds the text.
    static TConsultaSQL Estados(const QString& texto);
    // filtro1 "ES": the operation filtro2 only; another non-blank filtro1: that type and operation.
    static TConsultaSQL CFOPs(const QString& filtro1, const QString& filtro2);
    // The typed code under the same filter ("ES" reaches every CFOP); a text that is no whole
    // number raises "'<texto>' não é um valor inteiro válido".
    static TConsultaSQL BuscaCFOP(const QString& texto, const QString& filtro1, const QString& filtro2);
    // The ICMS situations: CST (true) or CSOSN.
    static TConsultaSQL SituacoesICMS(bool cst);
    static TConsultaSQL PisCofins(const QString& tipo);
    static TConsultaSQL IPI(const QString& tipo);
};

} // namespace qelt::registers
