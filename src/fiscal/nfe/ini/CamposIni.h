#pragma once
#include "fiscal/nfe/ini/IniNFe.h"
#include "fiscal/nfe/ini/ValoresIni.h"

#include <QStringList>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

namespace qelt::fiscal::nfe {

// One key of a section, as the reader and the writer both see it: its name, older names, the
// default, and how the model field is set from text and turned into text.
struct TCampoIni {
    QString chave;
    QStringList tambem;       // older names, asked in this order after the key
    bool tambemVence = false; // the older names win over the key
    QString padrao;
    bool soNaoVazio = false;  // the field is set only when the value is not empty
    bool obrigatoria = false; // the layout requires the field (the section must carry the key)
    bool leitura = true;
    bool escrita = true;
    QString chaveEscrita; // the writer's name when it differs from the key
    std::function<void(const QString&)> atribuir;
    std::function<QString()> texto;

    TCampoIni& Tambem(const QString& a) {
        tambem << a;
        return *this;
    }
    TCampoIni& Vence() {
        tambemVence = true;
        return *this;
    }
    TCampoIni& Padrao(const QString& p) {
        padrao = p;
        return *this;
    }
    TCampoIni& SoNaoVazio() {
        soNaoVazio = true;
        return *this;
    }
    TCampoIni& SoLeitura() {
        escrita = false;
        return *this;
    }
    TCampoIni& SoEscrita() {
        leitura = false;
        return *this;
    }
    TCampoIni& Escreve(const QString& c) {
        chaveEscrita = c;
        return *this;
    }
};
using TCamposIni = std::vector<TCampoIni>;

TCampoIni TextoIni(const QString& chave, QString& campo);
// An empty value takes the default; one that is not an integer, or is wider than the field
// (an int, or `digitos` digits), fails the reading.
TCampoIni InteiroCampoIni(const QString& chave, int& campo, const QString& padrao = QStringLiteral("0"),
                          int digitos = 0);
// A value that is not an integer fails the reading.
TCampoIni InteiroEstritoIni(const QString& chave, int& campo);
// Four decimal places kept; `duplo` keeps the full value.
TCampoIni DecimalCampoIni(const QString& chave, double& campo, bool duplo = false);
TCampoIni DataCampoIni(const QString& chave, QDateTime& campo);
TCampoIni DataHoraCampoIni(const QString& chave, QDateTime& campo);

// A layout code turned into the model's enumeration; an unknown code gives the first value.
template <class E>
TCampoIni CodigoIni(const QString& chave, E& campo, E (*de)(bool&, const QString&), QString (*para)(E),
                    const QString& padrao = {}) {
    TCampoIni c;
    c.chave = chave;
    c.padrao = padrao;
    c.atribuir = [&campo, de](const QString& v) {
        bool ok = false;
        const E e = de(ok, v);
        campo = ok ? e : E{};
    };
    c.texto = [&campo, para] { return para(campo); };
    return c;
}

// A code whose unknown values fail the reading (the conversion raises).
template <class E>
TCampoIni CodigoEstritoIni(const QString& chave, E& campo, E (*de)(const QString&), QString (*para)(E)) {
    TCampoIni c;
    c.chave = chave;
    c.atribuir = [&campo, de](const QString& v) { campo = de(v); };
    c.texto = [&campo, para] { return para(campo); };
    return c;
}

// Resolves the value of one key (older names, precedence, default).
std::optional<QString> ValorCampoIni(const TIniNFe& ini, const QString& secao, const TCampoIni& campo);
void LerCamposIni(const TIniNFe& ini, const QString& secao, const TCamposIni& campos);
// Raises naming the first key the layout requires that the section lacks (by no name): it
// would read as 0 or empty. Keys with a default other than 0, or in `fora` (the reader
// fills them otherwise), are not asked for.
void ExigirChavesIni(const TIniNFe& ini, const QString& secao, const TCamposIni& campos,
                     std::initializer_list<QStringView> fora = {});
void GravarCamposIni(TIniNFe& ini, const QString& secao, const TCamposIni& campos);

// Entry test: the key (and its older names, default "FIM") yields a value that is neither
// empty nor "FIM".
bool TemValorIni(const TIniNFe& ini, const QString& secao, const QString& chave,
                 const QStringList& tambem = {});
// The section of that name, or of the other name the file may use when it has no such one.
QString SecaoOuAliasIni(const TIniNFe& ini, const QString& nome, const QString& alias);
// List section name: stem, owner numbers, entry number, each zero-padded to its width.
QString NomeListaIni(const QString& base, int numero, int largura = 3);

// Largest entry number a list section of that width can carry.
int LimiteListaIni(int largura);

// Reads a list: entry numbers from 1, stopping at the first section that fails the test or
// after the last number the width can carry (a further name would repeat an earlier one).
template <class Teste, class Ler> void LerListaIni(const QString& base, int largura, Teste teste, Ler ler) {
    for (int i = 1; i <= LimiteListaIni(largura); ++i) {
        const QString secao = NomeListaIni(base, i, largura);
        if (!teste(secao)) break;
        ler(secao, i);
    }
}

} // namespace qelt::fiscal::nfe
