#include "collection/RegistroCNAB.h"

#include "collection/BoletoTipos.h"
#include "collection/BoletoUtil.h"

#include <algorithm>
#include <iterator>

namespace qelt::collection {

namespace {

bool Variavel(TFormatoCampo formato) {
    return formato != TFormatoCampo::B && formato != TFormatoCampo::K;
}

// Fills and value are written into the record's text, sized once to its width: no string
// per field and no growing.
char16_t* EscreverCampo(char16_t* p, QStringView valor, const TCampoCNAB& campo) {
    const int largura = campo.Largura();
    const int usado = int(qMin<qsizetype>(valor.size(), largura));
    const int falta = largura - usado;
    const char16_t* origem = valor.utf16();
    auto preencher = [&p](int n, char16_t c) {
        std::fill_n(p, n, c);
        p += n;
    };
    auto copiar = [&p, origem, usado] {
        std::copy_n(origem, usado, p);
        p += usado;
    };
    switch (campo.formato) {
    case TFormatoCampo::N:
        preencher(falta, u'0');
        copiar();
        break;
    case TFormatoCampo::D:
        preencher(falta, u' ');
        copiar();
        break;
    case TFormatoCampo::E:
        copiar();
        preencher(falta, u'0');
        break;
    default:
        copiar();
        preencher(falta, u' ');
        break;
    }
    return p;
}

} // namespace

bool TDescricaoRegistro::LarguraDeclarada(int largura) {
    return largura == 240 || largura == 400 || largura == 444 || largura == 710 || largura == 39;
}

TDescricaoRegistro::TDescricaoRegistro(QString nome, int largura, std::vector<TCampoCNAB> campos)
    : fNome(std::move(nome)), fLargura(largura), fCampos(std::move(campos)) {
    auto erro = [this](const QString& texto) {
        return EVizeBoleto(QStringLiteral("Registro %1: %2").arg(fNome, texto));
    };
    if (!LarguraDeclarada(largura)) throw erro(QStringLiteral("largura %1 não prevista").arg(largura));
    int esperado = 1;
    for (const TCampoCNAB& campo : fCampos) {
        if (campo.de != esperado || campo.ate < campo.de)
            throw erro(QStringLiteral("campo %1-%2 fora de ordem (esperada a posição %3)")
                           .arg(campo.de)
                           .arg(campo.ate)
                           .arg(esperado));
        if (campo.formato == TFormatoCampo::K &&
            (!campo.constante || int(qstrlen(campo.constante)) != campo.Largura()))
            throw erro(QStringLiteral("constante da posição %1 sem a largura do campo").arg(campo.de));
        if (Variavel(campo.formato)) ++fValores;
        esperado = campo.ate + 1;
    }
    if (esperado != largura + 1)
        throw erro(
            QStringLiteral("termina na posição %1, largura declarada %2").arg(esperado - 1).arg(largura));
}

TRegistroCNAB::TRegistroCNAB(const TDescricaoRegistro& descricao) : fDescricao(descricao) {
    fTexto.resize(descricao.Largura());
    EscreverFixos();
}

char16_t* TRegistroCNAB::Posicao() {
    return reinterpret_cast<char16_t*>(fTexto.data()) + fPosicao;
}

void TRegistroCNAB::EscreverFixos() {
    const auto& campos = fDescricao.Campos();
    char16_t* p = Posicao();
    char16_t* const inicio = p;
    while (fProximo < campos.size() && !Variavel(campos[fProximo].formato)) {
        const TCampoCNAB& campo = campos[fProximo++];
        if (campo.formato == TFormatoCampo::K)
            p = std::transform(campo.constante, campo.constante + campo.Largura(), p,
                               [](char c) { return char16_t(uchar(c)); });
        else
            p = std::fill_n(p, campo.Largura(), u' ');
    }
    fPosicao += p - inicio;
}

TRegistroCNAB& TRegistroCNAB::operator<<(QStringView valor) {
    const auto& campos = fDescricao.Campos();
    if (fProximo >= campos.size())
        throw EVizeBoleto(QStringLiteral("Registro %1: valor a mais").arg(fDescricao.Nome()));
    char16_t* const p = Posicao();
    fPosicao += EscreverCampo(p, valor, campos[fProximo++]) - p;
    EscreverFixos();
    return *this;
}

TRegistroCNAB& TRegistroCNAB::operator<<(qint64 numero) {
    // The decimal digits on the stack, as QString::number writes them.
    char16_t digitos[24];
    qsizetype n = 0;
    const bool negativo = numero < 0;
    quint64 resto = negativo ? 0 - quint64(numero) : quint64(numero);
    do {
        digitos[std::size(digitos) - 1 - n++] = char16_t(u'0' + resto % 10);
        resto /= 10;
    } while (resto);
    if (negativo) digitos[std::size(digitos) - 1 - n++] = u'-';
    const QStringView texto(digitos + std::size(digitos) - n, n);
    const auto& campos = fDescricao.Campos();
    if (fProximo >= campos.size())
        throw EVizeBoleto(QStringLiteral("Registro %1: valor a mais").arg(fDescricao.Nome()));
    TCampoCNAB campo = campos[fProximo++];
    campo.formato = TFormatoCampo::N;
    char16_t* const p = Posicao();
    fPosicao += EscreverCampo(p, texto, campo) - p;
    EscreverFixos();
    return *this;
}

QString TRegistroCNAB::Texto() {
    if (fProximo < fDescricao.Campos().size())
        throw EVizeBoleto(QStringLiteral("Registro %1: falta o valor da posição %2")
                              .arg(fDescricao.Nome())
                              .arg(fDescricao.Campos()[fProximo].de));
    return fTexto;
}

QString TRegistroCNAB::TextoMaiusculo() {
    Texto();
    fTexto = Maiusculas(std::move(fTexto));
    return fTexto;
}

QString RegistroVazio(const TDescricaoRegistro& descricao) {
    TRegistroCNAB registro(descricao);
    for (int i = 0; i < descricao.QuantidadeValores(); ++i)
        registro << QStringView();
    return registro.Texto();
}

} // namespace qelt::collection
