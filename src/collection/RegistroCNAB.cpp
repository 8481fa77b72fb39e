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

// Fills and value are written into the record's own text: no string per field. The value is
// its parts one after the other.
void EscreverCampo(char16_t* p, const QStringView* partes, int quantas, const TCampoCNAB& campo) {
    const int largura = campo.Largura();
    qsizetype total = 0;
    for (int i = 0; i < quantas; ++i)
        total += partes[i].size();
    const int usado = int(qMin<qsizetype>(total, largura));
    const int falta = largura - usado;
    auto preencher = [&p](int n, char16_t c) { p = std::fill_n(p, n, c); };
    auto copiar = [&p, partes, quantas, usado] {
        int resta = usado;
        for (int i = 0; i < quantas && resta > 0; ++i) {
            const int n = int(qMin<qsizetype>(partes[i].size(), resta));
            p = std::copy_n(partes[i].utf16(), n, p);
            resta -= n;
        }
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
        if (Variavel(campo.formato)) fVariaveis.push_back(campo);
        esperado = campo.ate + 1;
    }
    if (esperado != largura + 1)
        throw erro(
            QStringLiteral("termina na posição %1, largura declarada %2").arg(esperado - 1).arg(largura));
    fModelo = QString(largura, u' ');
    for (const TCampoCNAB& campo : fCampos)
        if (campo.formato == TFormatoCampo::K)
            for (int i = 0; i < campo.Largura(); ++i)
                fModelo[campo.de - 1 + i] = QChar(uchar(campo.constante[i]));
}

TRegistroCNAB::TRegistroCNAB(const TDescricaoRegistro& descricao)
    : fDescricao(descricao), fTexto(descricao.Modelo()) {
    fDados = reinterpret_cast<char16_t*>(fTexto.data()); // the record's own copy of the model
}

const TCampoCNAB& TRegistroCNAB::ProximoCampo() {
    const auto& campos = fDescricao.Variaveis();
    if (fProximo >= campos.size())
        throw EVizeBoleto(QStringLiteral("Registro %1: valor a mais").arg(fDescricao.Nome()));
    return campos[fProximo++];
}

TRegistroCNAB& TRegistroCNAB::operator<<(QStringView valor) {
    const TCampoCNAB& campo = ProximoCampo();
    EscreverCampo(fDados + campo.de - 1, &valor, 1, campo);
    return *this;
}

TRegistroCNAB& TRegistroCNAB::operator<<(const TPartes& valor) {
    const TCampoCNAB& campo = ProximoCampo();
    EscreverCampo(fDados + campo.de - 1, valor.partes.data(), valor.quantas, campo);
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
    TCampoCNAB campo = ProximoCampo();
    campo.formato = TFormatoCampo::N;
    EscreverCampo(fDados + campo.de - 1, &texto, 1, campo);
    return *this;
}

QString TRegistroCNAB::Texto() {
    if (fProximo < fDescricao.Variaveis().size())
        throw EVizeBoleto(QStringLiteral("Registro %1: falta o valor da posição %2")
                              .arg(fDescricao.Nome())
                              .arg(fDescricao.Variaveis()[fProximo].de));
    return fTexto;
}

QString TRegistroCNAB::TextoMaiusculo() {
    Texto();
    fTexto = Maiusculas(std::move(fTexto));
    return fTexto;
}

QString Linhas(std::initializer_list<QStringView> registros) {
    qsizetype tamanho = 0;
    for (QStringView r : registros)
        tamanho += r.size() + 2;
    QString linhas;
    linhas.reserve(tamanho);
    bool primeiro = true;
    for (QStringView r : registros) {
        if (!primeiro) linhas.append(u"\r\n");
        linhas.append(r);
        primeiro = false;
    }
    return linhas;
}

QString RegistroVazio(const TDescricaoRegistro& descricao) {
    TRegistroCNAB registro(descricao);
    for (int i = 0; i < descricao.QuantidadeValores(); ++i)
        registro << QStringView();
    return registro.Texto();
}

} // namespace qelt::collection
