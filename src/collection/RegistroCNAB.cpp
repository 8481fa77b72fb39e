/*
 * Builds fixed-width records from layouts held as data and gathers them into a remittance. A
 * description checks its fields once and prepares a model text; each record starts as a copy of
 * it, and values are written in place, by key or in field order, through Escrever. Asking a record
 * for its text first fills the fields nobody set. TSaidaRemessa then takes the finished records as
 * bytes or as list entries, and its bytes stay in the destination only after Concluir. A record
 * keeps a pointer to its description, which must outlive it.
 */
#include "collection/RegistroCNAB.h"

#include "collection/BoletoTipos.h"
#include "collection/BoletoUtil.h"
#include "collection/FontesCNAB.h"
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
    // Text beyond the width is cut on the right, whatever the alignment. In a field of five, "123"
    // becomes "00123" as N, "12300" as E, and keeps two blanks before it as D or after it as A.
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

QString NomeDoCampo(const TCampoCNAB& campo) {
    return campo.nome && *campo.nome ? QString::fromUtf8(campo.nome)
                                     : QStringLiteral("%1-%2").arg(campo.de).arg(campo.ate);
}

// Lets Escrever join the parts into a new string only when there is an accent to fold; plain
// values are copied straight into the record.
bool ComAcento(const QStringView* partes, int quantas) {
    for (int i = 0; i < quantas; ++i)
        if (br::TemAcento(partes[i])) return true;
    return false;
}

} // namespace

bool TDescricaoRegistro::LarguraDeclarada(int largura) {
    return largura == 240 || largura == 400 || largura == 444 || largura == 710 || largura == 39;
}

TDescricaoRegistro::TDescricaoRegistro(QString nome, int largura, std::vector<TCampoCNAB> campos,
                                       TTipoDescricao tipo)
    : fNome(std::move(nome)), fLargura(largura), fCampos(std::move(campos)) {
    auto erro = [this](const QString& texto) {
        return EVizeBoleto(QStringLiteral("Registro %1: %2").arg(fNome, texto));
    };
    const bool leitura = tipo == TTipoDescricao::Leitura;
    // A layout for reading may have any width, because no record is built from it.
    if (!leitura && !LarguraDeclarada(largura))
        throw erro(QStringLiteral("largura %1 não prevista").arg(largura));
    // The position where the next field must start, 1-based: after a field 1-3 it is 4, so a gap
    // or an overlap shows at the first field out of place.
    int esperado = 1;
    // The index holds views into these strings. Growing the vector would move them, and short
    // strings keep their characters inside the object, so the views would dangle. There is at most
    // one key per field, so this reserve rules out any growth.
    fChaves.reserve(fCampos.size());
    for (const TCampoCNAB& campo : fCampos) {
        // Positions 0-0 mark a field that the line does not carry. It is accepted only in a layout
        // for reading; the other fields there must lie within the width but may come in any order
        // and overlap.
        const bool naoLido = leitura && campo.de == 0 && campo.ate == 0;
        if (leitura ? !naoLido && (campo.de < 1 || campo.ate < campo.de || campo.ate > largura)
                    : campo.de != esperado || campo.ate < campo.de)
            throw erro(QStringLiteral("campo %1-%2 fora de ordem (esperada a posição %3)")
                           .arg(campo.de)
                           .arg(campo.ate)
                           .arg(esperado));
        // The constant is copied byte for byte over the model, so a shorter one would be read past
        // its end and a longer one would lose characters.
        if (campo.formato == TFormatoCampo::K &&
            (!campo.constante || int(qstrlen(campo.constante)) != campo.Largura()))
            throw erro(QStringLiteral("constante da posição %1 sem a largura do campo").arg(campo.de));
        const bool variavel = !leitura && Variavel(campo.formato);
        // fValorDoCampo runs parallel to fCampos, while fVariaveis and fFontes run parallel to
        // each other. With a constant, a value field and another value field, it holds -1, 0, 1.
        fValorDoCampo.push_back(variavel ? int(fVariaveis.size()) : -1);
        if (variavel) {
            fVariaveis.push_back(campo);
            fFontes.push_back(campo.nome ? TFontesCNAB::Indice(QString::fromUtf8(campo.nome)) : -1);
        }
        if (campo.nome && *campo.nome) {
            const QString chave = QString::fromUtf8(campo.nome);
            fChaves.emplace_back(reinterpret_cast<const char16_t*>(chave.utf16()), chave.size());
            // a key written twice is no key: asking for it is refused
            const auto [it, nova] = fIndice.emplace(fChaves.back(), int(&campo - fCampos.data()));
            if (!nova) it->second = -1;
        }
        esperado = campo.ate + 1;
    }
    if (leitura) return;
    // After the last field esperado is one past its end, so a complete record of 240 leaves 241
    // here.
    if (esperado != largura + 1)
        throw erro(
            QStringLiteral("termina na posição %1, largura declarada %2").arg(esperado - 1).arg(largura));
    // Blank fields need no further work. The constants go through uchar so that a Latin-1 byte
    // above 127 becomes its own character and not a negative number widened.
    fModelo = QString(largura, u' ');
    for (const TCampoCNAB& campo : fCampos)
        if (campo.formato == TFormatoCampo::K)
            for (int i = 0; i < campo.Largura(); ++i)
                fModelo[campo.de - 1 + i] = QChar(uchar(campo.constante[i]));
}

// An unknown key gives -1 and leaves the decision to the caller; a repeated one raises, because
// choosing either field would be a guess.
int TDescricaoRegistro::IndiceCampo(QStringView chave) const {
    const auto it = fIndice.find(std::u16string_view(chave.utf16(), size_t(chave.size())));
    if (it == fIndice.end()) return -1;
    if (it->second < 0)
        throw ERegistroCNAB(QStringLiteral("Registro %1: o campo \"%2\" está repetido").arg(fNome, chave));
    return it->second;
}

const TCampoCNAB* TDescricaoRegistro::Campo(QStringView chave) const {
    const int i = IndiceCampo(chave);
    return i < 0 ? nullptr : &fCampos[size_t(i)];
}

int TDescricaoRegistro::IndiceValor(QStringView chave) const {
    const int i = IndiceCampo(chave);
    return i < 0 ? -1 : fValorDoCampo[size_t(i)];
}

TRegistroCNAB::TRegistroCNAB(const TDescricaoRegistro& descricao)
    : fDescricao(&descricao), fDefinidos(descricao.Variaveis().size()), fDados(descricao.Modelo()) {}

TRegistroCNAB::TRegistroCNAB(const TDescricaoRegistro& descricao, const TFontesCNAB& fontes)
    : fDescricao(&descricao), fFontes(fontes), fDefinidos(descricao.Variaveis().size()),
      fDados(descricao.Modelo()) {}

const TCampoCNAB& TRegistroCNAB::ProximoCampo() {
    const std::vector<TCampoCNAB>& variaveis = fDescricao->Variaveis();
    // A field chosen by key is used once and then forgotten, and does not move fProximo: after a
    // keyed write to the third field, the next plain << still goes where the ordered writes had
    // stopped. Its index comes from its address, so fCampoDado must point into Variaveis(). Each
    // value must call this exactly once.
    if (fCampoDado) {
        const TCampoCNAB& campo = *std::exchange(fCampoDado, nullptr);
        fDefinidos[size_t(&campo - variaveis.data())] = true;
        return campo;
    }
    if (fProximo == variaveis.size())
        throw EVizeBoleto(QStringLiteral("Registro %1: valor a mais").arg(fDescricao->Nome()));
    fDefinidos[fProximo] = true;
    return variaveis[fProximo++];
}

const TCampoCNAB& TRegistroCNAB::CampoDaChave(QStringView chave) {
    const int i = fDescricao->IndiceValor(chave);
    // Both failures arrive as -1; looking the key up among all fields tells a constant or blank
    // field from a key that does not exist.
    if (i < 0)
        throw ERegistroCNAB(
            fDescricao->Campo(chave)
                ? QStringLiteral("Registro %1: o campo \"%2\" não recebe valor")
                      .arg(fDescricao->Nome(), chave)
                : QStringLiteral("Registro %1: não há o campo \"%2\"").arg(fDescricao->Nome(), chave));
    fCompleto = false;
    return fDescricao->Variaveis()[size_t(i)];
}

TRegistroCNAB& TRegistroCNAB::Valor(QStringView chave, double valor) {
    const TCampoCNAB& campo = CampoDaChave(chave);
    fCampoDado = &campo;
    // The field's own width is passed as the size, so the amount is formatted to fill it exactly.
    return *this << TValorCNAB{valor, campo.Largura()};
}

TRegistroCNAB& TRegistroCNAB::Data(QStringView chave, const QDate& data) {
    const TCampoCNAB& campo = CampoDaChave(chave);
    fCampoDado = &campo;
    // Only a width of 6 gives a two-digit year; any other width gets the eight-digit form.
    return *this << TDataCNAB{data, campo.Largura() != 6};
}

TRegistroCNAB& TRegistroCNAB::Escrever(const TCampoCNAB& campo, const QStringView* partes, int quantas) {
    // Only numbers are refused for their length; in the other formats EscreverCampo cuts the
    // excess.
    if (campo.formato == TFormatoCampo::N) {
        qsizetype excesso = -campo.Largura();
        for (int i = 0; i < quantas; ++i)
            excesso += partes[i].size();
        if (excesso > 0) {
            // zeros on the left that the field has no room for say nothing of the number
            std::array<QStringView, 8> resto;
            for (int i = 0; i < quantas; ++i) {
                resto[size_t(i)] = partes[i];
                // Removes just as many zeros as the excess, across the parts. For a width of 6,
                // "00" and "0123456" exceed by 3: both zeros of the first part go, then one of the
                // second, leaving "123456". A nonzero digit met while there is still excess
                // raises, showing the value as it was given.
                while (excesso > 0 && resto[size_t(i)].startsWith(u'0')) {
                    resto[size_t(i)] = resto[size_t(i)].sliced(1);
                    --excesso;
                }
                if (excesso > 0 && !resto[size_t(i)].isEmpty()) {
                    QString valor;
                    for (int j = 0; j < quantas; ++j)
                        valor += partes[j];
                    throw ERegistroCNAB(
                        QStringLiteral("Registro %1: o valor \"%2\" não cabe no campo %3 (%4 posições)")
                            .arg(fDescricao->Nome(), valor, NomeDoCampo(campo))
                            .arg(campo.Largura()));
                }
            }
            // The parts now add up to the exact width, so this second call finds no excess and
            // goes on to write.
            return Escrever(campo, resto.data(), quantas);
        }
    }
    // The text starts out shared with the description's model. Calling data() on the non-const
    // string detaches it first, so writing through the pointer leaves the model untouched for
    // other records.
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
    // A copy of the field, so that its format can be set to N here alone: 42 in a text field of
    // five gives "00042".
    TCampoCNAB campo = ProximoCampo();
    campo.formato = TFormatoCampo::N;
    const QString texto = QString::number(numero);
    const QStringView vista(texto);
    return Escrever(campo, &vista, 1);
}

TRegistroCNAB& TRegistroCNAB::operator<<(const TValorCNAB& valor) {
    const TCampoCNAB& campo = ProximoCampo();
    // the amount with every digit it has, so that one its field has no room for is refused
    const TTextoCurto inteiro = CampoValorCurto(valor.valor, 20, valor.decimais);
    QStringView digitos = inteiro.Vista();
    while (digitos.size() > 1 && digitos.startsWith(u'0'))
        digitos = digitos.sliced(1);
    if (digitos.size() > valor.tamanho) {
        TCampoCNAB largo = campo;
        // Escrever refuses only in format N; a text field would have the amount cut instead.
        largo.formato = TFormatoCampo::N;
        largo.ate = largo.de + valor.tamanho - 1;
        return Escrever(largo, &digitos, 1); // refuses, naming the field
    }
    const TTextoCurto texto = CampoValorCurto(valor.valor, valor.tamanho, valor.decimais);
    const QStringView vista = texto.Vista();
    return Escrever(campo, &vista, 1);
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
    if (fCompleto) return;
    const std::vector<TCampoCNAB>& variaveis = fDescricao->Variaveis();
    // A const request for text may therefore write into the record, so two threads must not make
    // the first request on the same record at once.
    auto* const eu = const_cast<TRegistroCNAB*>(this); // filling in is part of giving the text
    for (size_t i = 0; i < variaveis.size(); ++i) {
        if (fDefinidos[i]) continue;
        const TCampoCNAB& campo = variaveis[i];
        const int fonte = fDescricao->Fontes()[i];
        QString valor;
        // A source comes before the default, and its value is written even when empty; the default
        // serves only a field without a source or a record built without sources.
        if (fFontes && fonte >= 0)
            valor = fFontes->Valor(fonte, campo);
        else if (campo.constante)
            valor = QString::fromUtf8(campo.constante);
        else
            throw ERegistroCNAB(QStringLiteral("Registro %1: falta o valor do campo %2 (posição %3)")
                                    .arg(fDescricao->Nome(), NomeDoCampo(campo))
                                    .arg(campo.de));
        const QStringView vista(valor);
        eu->Escrever(campo, &vista, 1);
        // Counted as set from here on, so a later request does not ask the source again. If a
        // later field raises, fCompleto stays false and the next request resumes with the fields
        // still missing.
        fDefinidos[i] = true;
    }
    fCompleto = true;
}

// The view points into the record's own text: it lasts only while the record exists and is not
// written to.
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
        // Copied through memcpy because a line may start at any character, with no alignment for
        // an 8-byte read.
        std::memcpy(&w, c, sizeof w);
        // A high byte that is not zero means a character above 0xFF, so these four are converted
        // one by one.
        if (w & 0xff00ff00ff00ff00ULL) {
            for (int i = 0; i < 4; ++i)
                p[i] = c[i].unicode() > 0xff ? '?' : char(c[i].unicode());
            continue;
        }
        // For "ABCD" on a little-endian machine, w is 0x0044004300420041 and x is
        // 0x0044444343424241. Its low 16 bits give 0x4241 and the shifted part 0x44430000,
        // together 0x44434241, which is stored as A, B, C, D.
        const quint64 x = w | (w >> 8); // the low bytes of each pair of characters side by side
        const quint32 bytes = quint32((x & 0xffff) | ((x >> 16) & 0xffff0000));
        std::memcpy(p, &bytes, sizeof bytes);
    }
    for (; c != fim; ++c)
        *p++ = c->unicode() > 0xff ? '?' : char(c->unicode());
    return p;
}

} // namespace

// The reference to fProprio is passed before that member is constructed. This works because
// fProprio is declared first, so it exists by the time the other constructor reads its size.
TSaidaRemessa::TSaidaRemessa(bool removerAcentos, qsizetype reserva)
    : TSaidaRemessa(removerAcentos, fProprio, reserva) {}

TSaidaRemessa::TSaidaRemessa(bool removerAcentos, QByteArray& destino, qsizetype reserva)
    : fDestino(&destino), fInicio(destino.size()), fTamanho(destino.size()), fRemoverAcentos(removerAcentos) {
    // The destination is made larger than what is written: its size serves as the capacity and
    // fTamanho marks the real end. Nothing else may resize it meanwhile, since fDados points
    // straight into it.
    destino.resize(fInicio + qMax<qsizetype>(reserva, 1024));
    fDados = destino.data();
    fCapacidade = destino.size();
}

// The count starts from the entries already in the list, so Entradas() includes them.
TSaidaRemessa::TSaidaRemessa(QStringList& entradas) : fTextos(&entradas), fEntradas(int(entradas.size())) {}

TSaidaRemessa::~TSaidaRemessa() {
    // Covers a writer that raises halfway: the destination returns to the size it had. A list
    // keeps what was added to it.
    if (!fTextos && !fConcluida) fDestino->resize(fInicio);
}

void TSaidaRemessa::Concluir() {
    // Drops the spare room. This must be the last step, because fCapacidade still holds the larger
    // size and a further append would trust it.
    fDestino->resize(fTamanho);
    fConcluida = true;
}

void TSaidaRemessa::Crescer(qsizetype n) {
    // At least doubles, so that many small records cause few reallocations: 242 bytes asked for at
    // 1000 of 1024 give 2048. The buffer may move, so a pointer from an earlier Reservar is no
    // longer valid.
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
        // In a list the line break goes between the records of an entry, with none after the last;
        // the byte form ends each line with one.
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
    // Must live until the loop ends, because entrada is a view of it.
    const QString semAcentos = fRemoverAcentos ? RemoverAcentos(original.toString()) : QString();
    const QStringView entrada = fRemoverAcentos ? QStringView(semAcentos) : original;
    qsizetype inicio = 0;
    // Equality is let in so that an empty text still writes one empty line, a lone CR LF. "A\r\nB"
    // gives the ranges 0-1 and 3-4, and each receives its own CR LF.
    while (inicio <= entrada.size()) {
        qsizetype fim = entrada.indexOf(u'\n', inicio);
        if (fim < 0) fim = entrada.size();
        qsizetype corte = fim;
        // The comparison with inicio keeps the look back within the current line.
        if (corte > inicio && entrada[corte - 1] == u'\r') --corte;
        // Each UTF-16 unit becomes exactly one byte, so the line's length plus 2 is all the room
        // needed, and EmLatin1 returns the place for the CR LF.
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
