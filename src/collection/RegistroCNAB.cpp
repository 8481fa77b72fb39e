#include "collection/RegistroCNAB.h"

#include "collection/BoletoTipos.h"
#include "collection/BoletoUtil.h"
#include "platform/brasil/Texto.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace qelt::collection {

namespace {

bool Variavel(TFormatoCampo formato) {
    return formato != TFormatoCampo::B && formato != TFormatoCampo::K;
}

// Fills and value are written into the record's own text: no string per field. The value is
// its parts one after the other. The model has blanks in every field that takes a value, so
// only zeros are filled.
void EscreverCampo(char16_t* p, const QStringView* partes, int quantas, const TCampoCNAB& campo) {
    const int largura = campo.Largura();
    qsizetype total = 0;
    for (int i = 0; i < quantas; ++i)
        total += partes[i].size();
    const int usado = int(qMin<qsizetype>(total, largura));
    const int falta = largura - usado;
    auto copiar = [partes, quantas, usado](char16_t* destino) {
        int resta = usado;
        for (int i = 0; i < quantas && resta > 0; ++i) {
            const int n = int(qMin<qsizetype>(partes[i].size(), resta));
            destino = std::copy_n(partes[i].utf16(), n, destino);
            resta -= n;
        }
    };
    switch (campo.formato) {
    case TFormatoCampo::N:
        std::fill_n(p, falta, u'0');
        copiar(p + falta);
        break;
    case TFormatoCampo::D:
        copiar(p + falta);
        break;
    case TFormatoCampo::E:
        copiar(p);
        std::fill_n(p + usado, falta, u'0');
        break;
    default:
        copiar(p);
        break;
    }
}

bool ComAcento(const QStringView* partes, int quantas) {
    for (int i = 0; i < quantas; ++i)
        if (br::TemAcento(partes[i])) return true;
    return false;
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
    : fDescricao(&descricao), fDados(descricao.Modelo()) {}

const TCampoCNAB& TRegistroCNAB::ProximoCampo() {
    const std::vector<TCampoCNAB>& variaveis = fDescricao->Variaveis();
    if (fProximo == variaveis.size())
        throw EVizeBoleto(QStringLiteral("Registro %1: valor a mais").arg(fDescricao->Nome()));
    return variaveis[fProximo++];
}

TRegistroCNAB& TRegistroCNAB::Escrever(const TCampoCNAB& campo, const QStringView* partes, int quantas) {
    char16_t* const p = reinterpret_cast<char16_t*>(fDados.data()) + campo.de - 1;
    // The banks' manuals ask for plain letters in a remittance: names, addresses and messages
    // lose their accents here, whichever bank writes them.
    if (ComAcento(partes, quantas)) {
        QString junto;
        for (int i = 0; i < quantas; ++i)
            junto += partes[i];
        const QString semAcentos = br::RemoverAcentos(junto);
        const QStringView vista(semAcentos);
        EscreverCampo(p, &vista, 1, campo);
        return *this;
    }
    EscreverCampo(p, partes, quantas, campo);
    return *this;
}

TRegistroCNAB& TRegistroCNAB::operator<<(QLatin1StringView valor) {
    const QString texto = valor.toString();
    return *this << QStringView(texto);
}

TRegistroCNAB& TRegistroCNAB::operator<<(qint64 numero) {
    TCampoCNAB campo = ProximoCampo();
    campo.formato = TFormatoCampo::N;
    const QString texto = QString::number(numero);
    const QStringView vista(texto);
    return Escrever(campo, &vista, 1);
}

TRegistroCNAB& TRegistroCNAB::operator<<(const TValorCNAB& valor) {
    const TTextoCurto texto = CampoValorCurto(valor.valor, valor.tamanho, valor.decimais);
    const QStringView vista = texto.Vista();
    return Escrever(ProximoCampo(), &vista, 1);
}

TRegistroCNAB& TRegistroCNAB::operator<<(const TDataCNAB& data) {
    const TTextoCurto texto = FormatarDataCurta(data.data, data.quatro ? u"ddmmyyyy" : u"ddmmyy");
    const QStringView vista = texto.Vista();
    return Escrever(ProximoCampo(), &vista, 1);
}

TRegistroCNAB& TRegistroCNAB::operator<<(const TDigitosCNAB& digitos) {
    const QString texto = OnlyNumber(digitos.texto.toString());
    const QStringView vista(texto);
    return Escrever(ProximoCampo(), &vista, 1);
}

void TRegistroCNAB::ConferirCompleto() const {
    if (fProximo != fDescricao->Variaveis().size())
        throw EVizeBoleto(QStringLiteral("Registro %1: falta o valor da posição %2")
                              .arg(fDescricao->Nome())
                              .arg(fDescricao->Variaveis()[fProximo].de));
}

QStringView TRegistroCNAB::Vista() const {
    ConferirCompleto();
    return fDados;
}

QString TRegistroCNAB::Texto() const {
    ConferirCompleto();
    return fDados;
}

QString TRegistroCNAB::TextoMaiusculo() const {
    return Maiusculas(Texto());
}

namespace {

// The characters as Latin-1 bytes, "?" for what Latin-1 lacks (as toLatin1 writes them); four
// at a time while they are all Latin-1.
char* EmLatin1(char* p, QStringView texto) {
    const QChar* c = texto.data();
    const QChar* const fim = c + texto.size();
    for (; fim - c >= 4; c += 4, p += 4) {
        quint64 w;
        std::memcpy(&w, c, sizeof w);
        if (w & 0xff00ff00ff00ff00ULL) {
            for (int i = 0; i < 4; ++i)
                p[i] = c[i].unicode() > 0xff ? '?' : char(c[i].unicode());
            continue;
        }
        const quint64 x = w | (w >> 8); // the low bytes of each pair of characters side by side
        const quint32 bytes = quint32((x & 0xffff) | ((x >> 16) & 0xffff0000));
        std::memcpy(p, &bytes, sizeof bytes);
    }
    for (; c != fim; ++c)
        *p++ = c->unicode() > 0xff ? '?' : char(c->unicode());
    return p;
}

} // namespace

TSaidaRemessa::TSaidaRemessa(bool removerAcentos, qsizetype reserva)
    : TSaidaRemessa(removerAcentos, fProprio, reserva) {}

TSaidaRemessa::TSaidaRemessa(bool removerAcentos, QByteArray& destino, qsizetype reserva)
    : fDestino(&destino), fInicio(destino.size()), fTamanho(destino.size()), fRemoverAcentos(removerAcentos) {
    destino.resize(fInicio + qMax<qsizetype>(reserva, 1024));
    fDados = destino.data();
    fCapacidade = destino.size();
}

TSaidaRemessa::TSaidaRemessa(QStringList& entradas) : fTextos(&entradas), fEntradas(int(entradas.size())) {}

TSaidaRemessa::~TSaidaRemessa() {
    if (!fTextos && !fConcluida) fDestino->resize(fInicio);
}

void TSaidaRemessa::Concluir() {
    fDestino->resize(fTamanho);
    fConcluida = true;
}

void TSaidaRemessa::Crescer(qsizetype n) {
    fDestino->resize(qMax(2 * fCapacidade, fTamanho + n));
    fDados = fDestino->data();
    fCapacidade = fDestino->size();
}

void TSaidaRemessa::NovaEntrada() {
    ++fEntradas;
    if (fTextos) fTextos->append(QString());
}

void TSaidaRemessa::Acrescentar(const TRegistroCNAB& registro, bool maiusculo) {
    if (fTextos) {
        if (fTextos->isEmpty()) fTextos->append(QString());
        QString& entrada = fTextos->last();
        if (!entrada.isEmpty()) entrada += u"\r\n";
        entrada += maiusculo ? registro.TextoMaiusculo() : registro.Texto();
        return;
    }
    if (maiusculo)
        AcrescentarTexto(registro.TextoMaiusculo());
    else
        AcrescentarTexto(registro.Vista());
}

void TSaidaRemessa::AcrescentarEntrada(const QString& entrada) {
    if (fTextos) {
        fTextos->append(entrada);
        ++fEntradas;
        return;
    }
    ++fEntradas;
    AcrescentarTexto(entrada);
}

// Every line of the text followed by CR LF (a bare LF inside becomes CR LF), accents folded
// first when asked.
void TSaidaRemessa::AcrescentarTexto(QStringView original) {
    const QString semAcentos = fRemoverAcentos ? RemoverAcentos(original.toString()) : QString();
    const QStringView entrada = fRemoverAcentos ? QStringView(semAcentos) : original;
    qsizetype inicio = 0;
    while (inicio <= entrada.size()) {
        qsizetype fim = entrada.indexOf(u'\n', inicio);
        if (fim < 0) fim = entrada.size();
        qsizetype corte = fim;
        if (corte > inicio && entrada[corte - 1] == u'\r') --corte;
        char* const p = EmLatin1(Reservar(corte - inicio + 2), entrada.mid(inicio, corte - inicio));
        p[0] = '\r';
        p[1] = '\n';
        if (fim == entrada.size()) break;
        inicio = fim + 1;
    }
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
