// The one CNAB 240 and the one CNAB 400 return reader of every layout: the bank check,
// the header hooks, then one loop over the details driven by the layout's positions.
#include "collection/Banco.h"
#include "collection/BancoClass.h"
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/CampoRetorno.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

#include <QScopeGuard>
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <utility>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// Characters pos to pos + len - 1 of the line, without a copy.
inline QStringView TrechoRetorno(const QString& linha, int pos, int len) {
    // Positions count from 1, as in a layout's manual. A line cut short yields what is left of the
    // field: on a line of 10 characters, pos 9 with len 5 becomes sliced(8, 2). A position of 0 or
    // one past the end yields a null view, so callers need no length check of their own.
    if (pos < 1 || len <= 0 || pos > linha.size()) return {};
    return QStringView(linha).sliced(pos - 1, std::min<qsizetype>(len, linha.size() - (pos - 1)));
}

inline QStringView TrechoRetorno(const QString& linha, const TPosicao& p) {
    return TrechoRetorno(linha, p.pos, p.tamanho);
}

qint64 InteiroRetorno(QStringView texto, qint64 padrao) {
    return StrToInt64Def(texto, padrao);
}

// The dates last made of a file's digits: the same few dates (the day of the occurrences, of
// the credit) come on line after line. A date depends only on its digits and the file's year.
class TDatasLidas {
public:
    // An entry not yet filled has tamanho 0, and since lookups are made only with 6 or 8 it can
    // never match by accident.
    struct TEntrada {
        int tamanho = 0;
        quint64 a = 0, b = 0; // the characters, as read
        QDate data;
    };
    // The slot is the field's position modulo 8, so fields at 111 and 119 share slot 7. Sharing
    // costs only a new parse, because the reader compares length and characters before it trusts
    // the entry.
    TEntrada& Na(int pos) { return fEntradas[unsigned(pos) % fEntradas.size()]; }

private:
    std::array<TEntrada, 8> fEntradas;
};

// An amount field of the layout, with its name for a refusal's text.
struct TCampoValor {
    TPosicao posicao;
    const char* campo;
};

// Reads the fields of one detail line strictly, naming the file, the line and the field of
// what is not a number or a date; tolerant, what is none is zero or no date.
struct TCamposRetorno {
    // The references are not owned: the line, the file name and the date cache must outlive this
    // object, which the readers build anew for each line.
    const QString& linha;
    const QString& arquivo;
    qsizetype nLinha;
    // It decides the century of two-digit years, so cached dates hold only while it stays the
    // same; the readers keep one TDatasLidas per file for that reason.
    int anoAtual; // taken once per file
    TDatasLidas& datas;
    bool tolerante = false;

    // The number of a field that is read (an empty one is 0).
    // Digits only (nearly every field) read in line, the rest apart.
    inline qint64 Numero(const TPosicao& p, const char* campo) const {
        // Left unset until DigitosRetorno succeeds; the conditional reads it only in that case.
        qint64 numero;
        return DigitosRetorno(linha, p.pos, p.tamanho, numero) ? numero : NumeroDeOutroJeito(p, campo);
    }
    // The order matters: a blank field is settled as 0 first, then a tolerant layout turns
    // unsigned text that is no number into 0, and only what remains reaches the strict
    // NumeroRetorno with the file, line and field for its message.
    qint64 NumeroDeOutroJeito(const TPosicao& p, const char* campo) const {
        if (p.pos >= 1 && p.tamanho > 0 && BrancosRetorno(linha, p.pos, p.tamanho)) return 0;
        // Tolerant of letters, never of a sign: "-0001512000000" is no amount received.
        if (tolerante && !TrechoRetorno(linha, p).contains(u'-') && !TrechoRetorno(linha, p).contains(u'+'))
            return InteiroRetorno(TrechoRetorno(linha, p), 0);
        return NumeroRetorno(linha, p.pos, p.tamanho, {arquivo, nLinha, campo}).value_or(0);
    }
    // An amount's cents (an empty field is 0).
    qint64 Centavos(const TCampoValor& v) const { return Numero(v.posicao, v.campo); }
    // An amount; unread fields leave the value. Most of a line's amounts are zero, which needs
    // no division (the divisions of a line's amounts waited on each other).
    inline void Valor(const TCampoValor& v, double& destino) const {
        // A layout that does not place the field must not wipe a value set earlier, for example by
        // another segment of the same title. A placed field that is zero does overwrite it. 12345
        // in the file becomes 123.45.
        if (!v.posicao.Lida()) return;
        const qint64 centavos = Centavos(v);
        destino = centavos == 0 ? 0.0 : double(centavos) / 100.0;
    }
    // A date; zeros or blanks are none.
    inline QDate Data(const TPosicao& p, const char* campo) const {
        return p.Lida() ? Data(linha, p.pos, p.tamanho, campo) : QDate();
    }
    // The date the same characters made on an earlier line taken in line; the rest apart.
    inline QDate Data(QStringView texto, int pos, int tamanho, const char* campo) const {
        // Only a field of 6 or 8 characters lying wholly inside the text may take the fast path,
        // since the loads below read exactly 12 or 16 bytes without a further check.
        if ((tamanho == 6 || tamanho == 8) && pos >= 1 && pos - 1 + tamanho <= texto.size()) {
            const char16_t* const c = texto.utf16() + (pos - 1);
            // Loads of fixed sizes: a copy of the field's own size into a part of b was a call,
            // and b then read whole waited on it.
            quint64 a, b;
            // Four UTF-16 characters fill 8 bytes, so a holds the first four and b the remaining
            // two or four. Going through memcpy also spares any demand on the alignment of the
            // field within the line.
            std::memcpy(&a, c, sizeof a);
            if (tamanho == 8) {
                std::memcpy(&b, c + 4, sizeof b);
            } else {
                quint32 b6;
                std::memcpy(&b6, c + 4, sizeof b6);
                // Widening clears the upper half of b, so two equal six-character fields always
                // compare equal whatever follows them in the line.
                b = b6;
            }
            // The length is part of the key: without it a six-character field could be taken for
            // an eight-character one whose last two characters are null.
            const TDatasLidas::TEntrada& lida = datas.Na(pos);
            if (lida.tamanho == tamanho && lida.a == a && lida.b == b) return lida.data;
            return DataNova(texto, pos, tamanho, campo, a, b);
        }
        // Other lengths and fields running past the text skip the cache: no date when tolerant,
        // otherwise DataRetorno decides with the place for its message.
        if (tolerante) return {};
        return DataRetorno(texto, pos, tamanho, {arquivo, nLinha, campo, anoAtual});
    }
    // Parses a field the cache did not have and stores the result under its position. It relies on
    // Data having checked the length and bounds, and a and b must be the loads of these same
    // characters.
    QDate DataNova(QStringView texto, int pos, int tamanho, const char* campo, quint64 a, quint64 b) const {
        // "ddmmyy" or "ddmmyyyy" of digits read as its parts; anything else as DataRetorno reads it.
        const char16_t* const c = texto.utf16() + (pos - 1);
        unsigned d[8] = {};
        bool digitos = true;
        // A character below '0' wraps round to a huge unsigned number, so the one comparison with
        // 9 rejects both sides of the digit range. The loop does not stop at a bad character; the
        // parts are used only if digitos is still true.
        for (int i = 0; i < tamanho; ++i)
            digitos &= (d[i] = unsigned(c[i]) - u'0') <= 9;
        if (digitos) {
            // "150324" gives day 15, month 3 and year 24, which AnoDeDoisDigitos completes from
            // anoAtual; "15032024" gives the year 2024 directly.
            const int dia = int(d[0] * 10 + d[1]), mes = int(d[2] * 10 + d[3]);
            const int ano =
                int(tamanho == 6 ? d[4] * 10 + d[5] : d[4] * 1000 + d[5] * 100 + d[6] * 10 + d[7]);
            const QDate data =
                dia == 0 && mes == 0 && ano == 0
                    ? QDate()
                    : DataDoDia(dia, mes, tamanho == 6 ? AnoDeDoisDigitos(ano, anoAtual) : ano);
            // Only a valid date or the all-zero "no date" is remembered. If an impossible date
            // such as "310224" were stored too, the next line with the same digits would get it
            // from the cache and never reach DataRetorno.
            if (data.isValid() || (dia == 0 && mes == 0 && ano == 0)) {
                datas.Na(pos) = {tamanho, a, b, data};
                return data;
            }
        }
        if (tolerante) return {};
        return DataRetorno(texto, pos, tamanho, {arquivo, nLinha, campo, anoAtual});
    }
};

// Two short texts the same, null and empty told apart, compared in place (the codes of a file are
// a few characters: a call costs more than the comparison).
inline bool Iguais(QStringView a, QStringView b) {
    // Null and empty must stay apart because the caches hand back the stored text: a null field
    // answered with an empty one would change what the title holds.
    return a.size() == b.size() && a.isNull() == b.isNull() && std::equal(a.begin(), a.end(), b.begin());
}

// The short codes of a file (settlement, agency) as texts made once: the titles share them
// rather than each holding its own copy.
class TCodigosLidos {
public:
    // Looks through the 16 slots in turn. Slots not yet used are null strings, so a null field
    // finds one at once and comes back null without taking up a slot.
    QString De(QStringView texto) {
        for (const QString& s : fTextos)
            if (Iguais(s, texto)) return s;
        // Slots are reused in a ring: the 17th different text replaces the first. Titles that
        // already hold the replaced text keep it, as QString shares its data and the assignment
        // only drops this slot's reference.
        QString& novo = fTextos[fProximo++ % fTextos.size()];
        novo = TextoPermanente(texto);
        return novo;
    }

private:
    std::array<QString, 16> fTextos;
    unsigned fProximo = 0;
};

// The carteira of the previous title and what SetCarteira made of it: read again, it is
// given as made (SetCarteira leaves what it made as it is).
class TCarteiraLida {
public:
    // Compares the raw field with that of the title before; when equal, SetCarteira gets its own
    // earlier result, so the titles share one text.
    void Definir(TVizeTitulo& t, QStringView lida) {
        if (fValida && Iguais(lida, fLida)) {
            t.SetCarteira(fFeita);
            return;
        }
        t.SetCarteira(lida.toString());
        // The cache is updated only after SetCarteira has returned. If that call throws, the
        // previous pair of read and made text stays whole.
        fLida = lida.toString();
        fFeita = TextoPermanente(t.Carteira());
        fValida = true;
    }

private:
    bool fValida = false;
    QString fLida, fFeita;
};

// The occurrence types of a file's codes, found once each (a layout's table is the same for
// the whole file).
class TTiposLidos {
public:
    // Here -1 means "not asked yet"; the type itself is kept as an int so that the mark fits
    // beside it.
    TTiposLidos() { fTipos.fill(-1); }
    TTiposLidos(const TTiposLidos&) = delete;
    TTiposLidos& operator=(const TTiposLidos&) = delete;
    TVizeTipoOcorrencia Tipo(TVizeBancoClass& banco, int codigo) {
        // Codes outside 0 to 99 have no slot and are asked of the bank each time. The cached ones
        // belong to the bank of the first call, so an object must not serve two banks.
        if (codigo < 0 || codigo >= int(fTipos.size())) return banco.CodOcorrenciaToTipo(codigo);
        if (fTipos[size_t(codigo)] < 0) fTipos[size_t(codigo)] = int(banco.CodOcorrenciaToTipo(codigo));
        return TVizeTipoOcorrencia(fTipos[size_t(codigo)]);
    }

private:
    std::array<int, 100> fTipos;
};

// Makes the titles of one file in place of the list's: the bank's payment place and the clock
// are taken once, and the list is sized for the file's lines.
class TNovosTitulos {
public:
    // Building this object empties the title list. The readers therefore create it only after the
    // bank check and the header have passed: a file refused there leaves the earlier titles in
    // place, while a refusal in a later line leaves the titles read so far.
    TNovosTitulos(TVizeBoleto& boleto, qsizetype linhas)
        : fBoleto(boleto), fLocal(TextoPermanente(boleto.Banco().LocalPagamento())), fAgora(AgoraBoleto()) {
        boleto.ListadeBoletos().Clear();
        // The cap of 1048576 limits only the memory reserved in advance; a longer file still adds
        // all its titles.
        boleto.ListadeBoletos().Reserve(int(std::min<qsizetype>(linhas, 1 << 20)));
    }
    TVizeTitulo* Novo() {
        TListadeBoletos& lista = fBoleto.ListadeBoletos();
        // The list takes ownership through the unique_ptr; the pointer handed back is only
        // borrowed and is good as long as the list keeps the title.
        return lista[lista.Add(std::make_unique<TVizeTitulo>(&fBoleto, fLocal, fAgora))];
    }
    int Ano() const { return fAno; }

private:
    TVizeBoleto& fBoleto;
    const QString fLocal;
    const QDateTime fAgora;
    // Taken when the object is built, so that a file read across midnight on New Year's Eve
    // completes its two-digit years in one way.
    const int fAno = AnoAtual();
};

} // namespace

#if defined(__GNUC__)
[[gnu::noinline]]
#endif
void NaoLida(TVizeBoleto& boleto, qsizetype nLinha, QChar tipo, QChar segmento) {
    // A null segmento selects the text without a segment, used for lines whose segment was not
    // read. nLinha counts from 1: the loops pass i + 1.
    boleto.LinhasNaoLidas
        << (segmento.isNull()
                ? QStringLiteral("linha %1: registro tipo \"%2\" não lido pelo layout").arg(nLinha).arg(tipo)
                : QStringLiteral("linha %1: registro tipo \"%2\", segmento \"%3\" não lido pelo layout")
                      .arg(nLinha)
                      .arg(tipo)
                      .arg(segmento));
}

// Copies the bank's layout fields that a read may change, such as fpTamanhoMaximoNossoNum, which
// both readers replace by the table's width when that is above zero.
TVizeBancoClass::TGuardaLayout::TGuardaLayout(TVizeBancoClass& banco)
    : fBanco(banco), fNumero(banco.fpNumero), fNumeroCorrespondente(banco.fpNumeroCorrespondente),
      fTamanhoMaximoNossoNum(banco.fpTamanhoMaximoNossoNum), fTamanhoAgencia(banco.fpTamanhoAgencia),
      fTamanhoConta(banco.fpTamanhoConta), fTamanhoCarteira(banco.fpTamanhoCarteira),
      fTamanhoNumeroDocumento(banco.fpTamanhoNumeroDocumento), fNome(banco.fpNome) {}

TVizeBancoClass::TGuardaLayout::~TGuardaLayout() {
    // Runs on every way out of a reader, a refusal's exception included, so a table's widths never
    // leak into the next operation of the same bank object.
    fBanco.fpNumero = fNumero;
    fBanco.fpNumeroCorrespondente = fNumeroCorrespondente;
    fBanco.fpTamanhoMaximoNossoNum = fTamanhoMaximoNossoNum;
    fBanco.fpTamanhoAgencia = fTamanhoAgencia;
    fBanco.fpTamanhoConta = fTamanhoConta;
    fBanco.fpTamanhoCarteira = fTamanhoCarteira;
    fBanco.fpTamanhoNumeroDocumento = fTamanhoNumeroDocumento;
    fBanco.fpNome = fNome;
}

QStringView TVizeBancoClass::DefineNossoNumeroRetorno(const QString& Retorno) {
    // With TamanhoNossoNumeroRetorno as written in this class both branches give the same width;
    // the choice matters where that method answers with a shorter one.
    const int tamanho =
        VIZeBoleto().LerNossoNumeroCompleto ? fpTamanhoMaximoNossoNum : TamanhoNossoNumeroRetorno();
    return CopyView(Retorno, DefinePosicaoNossoNumeroRetorno(), tamanho);
}

int TVizeBancoClass::TamanhoContaRetorno() {
    return fpAOwner->TamanhoConta();
}
int TVizeBancoClass::TamanhoAgenciaRetorno() {
    return fpAOwner->TamanhoAgencia();
}
int TVizeBancoClass::DefinePosicaoNossoNumeroRetorno() {
    // The choice follows the boleto's LayoutRemessa and not the reader that is running, so that
    // setting has to agree with the file wherever a table gives no position of its own.
    return VIZeBoleto().LayoutRemessa == c240 ? 46 : 71;
}
int TVizeBancoClass::TamanhoNossoNumeroRetorno() {
    return fpTamanhoMaximoNossoNum;
}
int TVizeBancoClass::PosicaoCarteiraRetorno() {
    return VIZeBoleto().LayoutRemessa == c240 ? 39 : 22;
}

QStringView TVizeBancoClass::DataOcorrenciaRetorno240(const QString& ALinha) {
    return TrechoRetorno(ALinha, Leitura240().dataOcorrencia);
}

QStringView TVizeBancoClass::SeuNumeroRetorno240(const QString& ALinha) {
    return TrechoRetorno(ALinha, Leitura240().seuNumero);
}
QString TVizeBancoClass::DefinerCnpjCPFRetorno240(const QString& ALinha) {
    const TLeitura240& l = Leitura240();
    const QStringView tipo = Ler(ALinha, l.tipoInscricaoCedente);
    // When the layout has separate CNPJ and CPF fields, type "2" takes the CNPJ and any other type
    // the CPF. With a CPF field alone, only type "1" takes it. What remains uses the common
    // document field.
    const TPosicao& p = l.cnpjCedente.Lida()                  ? (tipo == u"2" ? l.cnpjCedente : l.cpfCedente)
                        : l.cpfCedente.Lida() && tipo == u"1" ? l.cpfCedente
                                                              : l.documentoCedente;
    return OnlyNumber(Ler(ALinha, p).toString());
}
QStringView TVizeBancoClass::NumeroDocumentoRetorno240(const QString& ALinha) {
    return TrechoRetorno(ALinha, Leitura240().numeroDocumento);
}

int TVizeBancoClass::NumeroMotivoRetorno(const QString& codigo) {
    // Codes with letters become 0, so a bank that has such codes needs its own reading of them to
    // tell one from another.
    return StrToIntDef(codigo, 0);
}

void TVizeBancoClass::AdicionarMotivo(TVizeTitulo& titulo, const QString& codigo, const QString& descricao) {
    // The two lists run in parallel: entry n of one describes entry n of the other, so nothing
    // should be added to just one of them.
    titulo.MotivoRejeicaoComando.append(codigo);
    titulo.DescricaoMotivoRejeicaoComando.append(descricao);
}
void TVizeBancoClass::AdicionarMotivo(TVizeTitulo& titulo, const QString& codigo, int numero) {
    // The description depends on the occurrence type as well as the number, so
    // OcorrenciaOriginal.Tipo has to be set before any reason is added; both readers set it first.
    AdicionarMotivo(titulo, codigo, CodMotivoRejeicaoToDescricao(titulo.OcorrenciaOriginal.Tipo, numero));
}
void TVizeBancoClass::AdicionarMotivo(TVizeTitulo& titulo, const QString& codigo) {
    AdicionarMotivo(titulo, codigo, CodMotivoRejeicaoToDescricao(titulo.OcorrenciaOriginal.Tipo, codigo));
}

void TVizeBancoClass::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    // Some layouts give "00" a meaning as a reason; for the others it is filler and is skipped
    // like blanks.
    const bool zeroConta = Leitura240().motivoZeroConta;
    for (int k = 0; k < 5; ++k) {
        // Five codes of two characters stand side by side: the third (k = 2) starts four
        // characters after the first.
        const int pos = Leitura240().motivos + 2 * k;
        const QStringView lido = TrechoRetorno(ALinha, pos, 2);
        if (lido.size() == 2 && lido[0] == u' ' && lido[1] == u' ') continue; // the usual: none
        const QStringView trecho = lido.trimmed();
        // Also covers a line that ends before the field, where the view is empty.
        if (trecho.isEmpty() || (!zeroConta && trecho == u"00")) continue;
        // The code is stored as it stands in the line, blanks included, although the tests above
        // looked at the trimmed text.
        const QString codigo = Copy(ALinha, pos, 2);
        AdicionarMotivo(*ATitulo, codigo, NumeroMotivoRetorno(codigo));
    }
}

void TVizeBancoClass::DefineCanalLiquidacaoRetorno240(const QString&, TVizeTitulo*) {}

void TVizeBancoClass::LerRetorno400Transacao4(TVizeTitulo*, const QString&) {}

bool TVizeBancoClass::LerSegmentoAdicional240(QChar, const QString&, TVizeTitulo*) {
    // False tells LerRetorno240Com that nobody took the segment, and the line is then listed as
    // not read.
    return false;
}

bool TVizeBancoClass::LerLinhaAdicional400(QChar tipo, const QString& ALinha, TVizeTitulo* ATitulo) {
    // Only type 4 is claimed as a companion of the last detail. ATitulo is null if such a line
    // comes before the first detail, so code that reads it must allow for that.
    if (tipo != u'4') return false;
    LerRetorno400Transacao4(ATitulo, ALinha);
    return true;
}

// Where the bank's records read place it, else the layout's usual place.
QStringView TVizeBancoClass::NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo*) {
    const TPosicao p = Leitura240().nossoNumero;
    return p.Lida() ? Ler(ALinha, p) : DefineNossoNumeroRetorno(ALinha);
}

QStringView TVizeBancoClass::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo*,
                                                   const TLeitura400& leitura) {
    return leitura.nossoNumero.Lida() ? Ler(ALinha, leitura.nossoNumero) : DefineNossoNumeroRetorno(ALinha);
}

bool TVizeBancoClass::ValidarDadosRetorno(const QString& AAgencia, const QString& AContaCedente,
                                          const QString& ACNPJCPF, bool AValidaCodCedente) {
    // When the beneficiary is to be taken from the file there is nothing to compare, so every
    // check below is skipped.
    if (VIZeBoleto().LeCedenteRetorno) return true;
    const TVizeCedente& cedente = Cedente();
    // An empty document counts as "not given by the layout" and passes. Otherwise it must already
    // be digits only, since the registered one is stripped of its punctuation here.
    if (!ACNPJCPF.isEmpty() && ACNPJCPF != OnlyNumber(cedente.CNPJCPF()))
        throw EVizeBoleto(
            QStringLiteral("CNPJ\\CPF: %1 do arquivo não corresponde aos dados do Cedente!").arg(ACNPJCPF));
    // The agency is checked only together with an account; callers that pass two empty texts check
    // the document alone.
    if (!AContaCedente.isEmpty()) {
        // Compared as numbers, so "0123" in the file agrees with a registered "123".
        const bool agenciaIgual =
            StrToInt64Def(AAgencia, 0) == StrToInt64Def(OnlyNumber(cedente.Agencia()), 0);
        bool contaIgual;
        if (AValidaCodCedente) {
            contaIgual =
                StrToInt64Def(AContaCedente, 0) == StrToInt64Def(OnlyNumber(cedente.CodigoCedente), 0);
        } else {
            // leading zeros differ between banks and registers: the number decides; a file that
            // carries only the account's last digits still matches them
            const QString conta = OnlyNumber(cedente.Conta());
            // The defaults -1 and -2 differ on purpose of the comparison: two accounts that are no
            // numbers do not match through them. The second test lets "5678" in the file match a
            // registered "12345678".
            contaIgual =
                StrToInt64Def(AContaCedente, -1) == StrToInt64Def(conta, -2) ||
                (AContaCedente.size() < conta.size() && AContaCedente == conta.right(AContaCedente.size()));
        }
        if (!agenciaIgual || !contaIgual)
            throw EVizeBoleto(
                QStringLiteral("Agencia: %1 \\ Conta: %2 do arquivo não correspondem aos dados do "
                               "Cedente!")
                    .arg(AAgencia, AContaCedente));
    }
    return true;
}

void TVizeBancoClass::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& cedente = Cedente();
    const QString& header = ARetorno[0];
    // value(1) yields an empty text for a file with a header alone, where indexing would be out of
    // range.
    const QString detalhe = ARetorno.value(1);
    const auto ler = [&header](const TPosicao& p) { return Ler(header, p).trimmed().toString(); };
    // the header's when it reads them, else the first detail's
    const auto lerDe = [&](const TPosicao& cabecalho, const TPosicao& p, TPosicao padrao) {
        // Three sources in order: the header's position, the layout's position in the first
        // detail, then the usual position in that detail.
        return cabecalho.Lida() ? Ler(header, cabecalho) : Ler(detalhe, p.Lida() ? p : padrao);
    };
    const QString agencia =
        lerDe(leitura.agenciaCabecalho, leitura.agencia, {26, TamanhoAgenciaRetorno()}).trimmed().toString();
    const QString conta =
        lerDe(leitura.contaCabecalho, leitura.conta, {30, TamanhoContaRetorno()}).trimmed().toString();
    // The usual digit follows the account directly: with an account of 5 characters from position
    // 30 it is at 35.
    const QString digitoConta =
        lerDe(leitura.contaDigitoCabecalho, leitura.contaDigito, {30 + TamanhoContaRetorno(), 1}).toString();
    boleto.NumeroArquivo = StrToIntDef(Ler(header, leitura.numeroArquivo), 0);
    const QStringView data = Ler(header, leitura.dataArquivo);
    const bool convenio = leitura.convenio.Lida();
    // A file that names its beneficiary is read as one of an agreement, its code taken as it is.
    const bool sempre = convenio || fpCedenteSempre;
    // Without an agreement, a date field of zeros or blanks leaves the DataArquivo the boleto
    // already had.
    if (sempre || StrToInt64Def(data, 0) > 0) boleto.DataArquivo = DataDDMMYY(data.toString());
    const QString codigo = sempre
                               ? Ler(header, convenio ? leitura.convenio : leitura.codigoCedente).toString()
                               : ler(leitura.codigoCedente);
    // Beneficiary fields are written only after the check has passed. With fpCedenteSempre the
    // method goes on to overwrite them even if LeCedenteRetorno is off.
    if (sempre) {
        ValidarDadosRetorno(agencia, conta);
        if (!boleto.LeCedenteRetorno && !fpCedenteSempre) return;
    } else {
        if (const QStringView credito = Ler(header, leitura.creditoArquivo); StrToInt64Def(credito, 0) > 0)
            boleto.DataCreditoLanc = DataDDMMYY(credito.toString());
        ValidarDadosRetorno(agencia, conta);
        // The registered code is put through CampoN with the field's width before the comparison,
        // while the one from the file has only been trimmed.
        if (!boleto.LeCedenteRetorno &&
            codigo != CampoN(cedente.CodigoCedente, leitura.codigoCedente.tamanho))
            throw EVizeBoleto(u"Código da Empresa do arquivo inválido"_s);
        // Going through a number drops leading zeros: "01" is looked up as "1" among the
        // space-separated entries of InscricoesCpf400.
        const int tipoInscricao = StrToIntDef(Ler(detalhe, leitura.tipoInscricaoCedente), 0);
        const bool cpf =
            InscricoesCpf400().split(u' ', Qt::SkipEmptyParts).contains(QString::number(tipoInscricao));
        // Done before the early return, so the kind of person follows the file even when the rest
        // of the beneficiary is not taken, and before the document, which depends on it.
        cedente.SetTipoInscricao(cpf ? pFisica : pJuridica);
        if (!boleto.LeCedenteRetorno) return;
        try {
            cedente.SetCNPJCPF(Ler(detalhe, cpf ? leitura.cpfCedente : leitura.documentoCedente).toString());
        } catch (const EVizeBoleto&) {
            // a document the beneficiary refuses is not taken
        }
    }
    cedente.CodigoCedente = codigo;
    cedente.Nome = ler(leitura.nomeCedente);
    cedente.SetAgencia(agencia);
    // Files without an agreement get the fixed digit "0", as no header position for it is read in
    // that case.
    cedente.AgenciaDigito = sempre ? Ler(header, leitura.agenciaDigitoCabecalho).toString() : u"0"_s;
    cedente.SetConta(conta);
    cedente.ContaDigito = digitoConta;
    if (convenio) cedente.Convenio = codigo;
}

void TVizeBancoClass::LerDetalheRetorno400(const QString& linha, TVizeTitulo* titulo,
                                           const TLeitura400& leitura) {
    // The common arrangement: the answer to occurrence 19 at 295, five two-character reasons from
    // 319 to 328, and the occurrences for which a first "00" is a reason to look up.
    LerMotivos400(linha, *titulo, int(InteiroRetorno(TrechoRetorno(linha, leitura.ocorrencia), 0)), nullptr,
                  {295, 1}, {319, 10}, {2, 6, 9, 10, 12, 13, 14, 15, 17, 33});
}

void TVizeBancoClass::LerMotivos400(const QString& ALinha, TVizeTitulo& ATitulo, int ocorrencia,
                                    int (*numero)(QString&), TPosicao resposta, TPosicao motivos,
                                    std::initializer_list<int> sempre) {
    // This occurrence carries one letter instead of the five codes: "A" is accepted, and anything
    // else is recorded as discarded.
    if (ocorrencia == 19) {
        const QString motivo = Ler(ALinha, resposta).toString();
        AdicionarMotivo(ATitulo, motivo, motivo == u"A" ? u"A - Aceito"_s : u"D - Desprezado"_s);
        return;
    }
    // With reasons "0000050000", an occurrence outside the list gives "Sem Motivo" and then reason
    // 5. Occurrence 6, which is in the default list, gives the description of reason 0 and then
    // reason 5. Zeros after the first place are dropped in both cases.
    const bool semprePrimeiro = std::ranges::find(sempre, ocorrencia) != sempre.end();
    const QStringView lidos = Ler(ALinha, motivos);
    for (int k = 0; k < 5; ++k) {
        QString motivo = lidos.mid(2 * k, 2).toString();
        std::optional<int> valor;
        if (numero) {
            // The bank's function receives the text by reference and may rewrite it; the rewritten
            // text is what gets stored as the code.
            valor = numero(motivo);
        } else {
            // Blank or absent pairs count as "00", so the first place always leaves one entry,
            // even on a short line.
            if (motivo.trimmed().isEmpty()) motivo = u"00"_s;
            bool numerico = false;
            // A code with letters leaves valor empty and is later described by its text instead of
            // its number.
            if (const int v = motivo.trimmed().toInt(&numerico); numerico) valor = v;
        }
        // An empty optional does not equal 0, so a code with letters is never dropped as filler.
        const bool zero = valor == 0;
        if (k == 0 && !semprePrimeiro && zero)
            AdicionarMotivo(ATitulo, u"00"_s, u"Sem Motivo"_s);
        else if ((k == 0 || !zero) && valor)
            AdicionarMotivo(ATitulo, motivo, *valor);
        else if (k == 0 || !zero)
            AdicionarMotivo(ATitulo, motivo);
    }
}

void TVizeBancoClass::LerMotivosRecusa400(const QString& ALinha, TVizeTitulo* ATitulo,
                                          std::initializer_list<int> posicoes, int largura) {
    // Reasons are read for the three refusal types alone; the occurrence must therefore be set on
    // the title before this is called.
    const TVizeTipoOcorrencia tipo = ATitulo->OcorrenciaOriginal.Tipo;
    if (tipo != toRetornoBaixaRejeitada && tipo != toRetornoInstrucaoRejeitada &&
        tipo != toRetornoRegistroRecusado)
        return;
    // The filler has the field's width: with largura 3 it is "000". Anything else in the field is
    // stored and looked up as a code.
    const QString nenhum(largura, u'0');
    for (int pos : posicoes) {
        const QString motivo = Copy(ALinha, pos, largura);
        if (motivo != nenhum) AdicionarMotivo(*ATitulo, motivo, CodMotivoRejeicaoToDescricao(tipo, motivo));
    }
}

void TVizeBancoClass::LerEspecieCaracteristica400(const QString& ALinha, TVizeTitulo& ATitulo,
                                                  const QString& outros) {
    static const std::pair<int, const char16_t*> kEspecies[] = {
        {1, u"DM"}, {2, u"NP"}, {3, u"CH"}, {4, u"LC"}, {5, u"RC"}, {8, u"AS"}, {12, u"DS"}, {31, u"CC"}};
    // An unreadable kind becomes -1, which matches no row, and EspecieDoc keeps its value; the
    // same holds for a number missing from the table. Only 99 takes the caller's text.
    const int especie = StrToIntDef(CopyView(ALinha, 174, 2), -1);
    if (especie == 99) ATitulo.EspecieDoc = outros;
    for (const auto& [codigo, texto] : kEspecies)
        if (codigo == especie) ATitulo.EspecieDoc = QString::fromUtf16(texto);
    static const TVizeCaracTitulo kCarac[] = {tcSimples, tcVinculada, tcCaucionada, tcDescontada};
    const int carac = InteiroEstrito(Copy(ALinha, 108, 1));
    // The digit counts from 1 and the table from 0: 3 selects tcCaucionada. Other values leave the
    // title's characteristic alone.
    if (carac >= 1 && carac <= 4) ATitulo.CaracTitulo = kCarac[carac - 1];
}

void TVizeBancoClass::ConferirBancoRetorno400(const QStringList& ARetorno) {
    // The bank's number is at 77 to 79 of a 400 header. A header too short or not numeric reads as
    // -1 and is refused, which also covers an empty file.
    if (StrToIntDef(CopyView(ARetorno[0], 77, 3), -1) != NumeroBancoRetorno())
        throw EVizeBoleto(VIZeBoleto().NomeArqRetorno + u"não é um arquivo de retorno do "_s + fpNome);
}

// The layout's refusal of a variant it lacks also when the reader is called on its own.
void TVizeBancoClass::LerRetorno400(QStringList& ARetorno) {
    ExigirVariante(vcRetorno400);
    LerRetorno400Com(ARetorno, LeituraDaTabela400(PrefixoRetorno()));
}

void TVizeBancoClass::LerRetorno400Com(QStringList& ARetorno, const TLeitura400& leitura) {
    // Must come before the width is replaced below, or the guard would save the table's value
    // instead of the bank's.
    TGuardaLayout guarda(*this);
    TVizeBoleto& boleto = VIZeBoleto();
    if (leitura.tamanhoNossoNumero > 0) fpTamanhoMaximoNossoNum = leitura.tamanhoNossoNumero;
    if (ARetorno.isEmpty()) ARetorno.append(QString());
    ConferirBancoRetorno400(ARetorno);
    LerCabecalhoRetorno400(ARetorno, leitura);

    TNovosTitulos novos(boleto, ARetorno.size());
    TTiposLidos tipos;
    TCarteiraLida carteira;
    TCodigosLidos codigos;
    TDatasLidas datas;
    const TCampoValor valorDocumento{leitura.valorDocumento, "valor do título"},
        valorIOF{leitura.valorIOF, "valor do IOF"},
        valorAbatimento{leitura.valorAbatimento, "valor do abatimento"},
        valorDesconto{leitura.valorDesconto, "valor do desconto"},
        valorMoraJuros{leitura.valorMoraJuros, "valor de juros de mora"},
        valorOutrosCreditos{leitura.valorOutrosCreditos, "valor de outros créditos"},
        valorRecebido{leitura.valorRecebido, "valor recebido"}, valorPago{leitura.valorPago, "valor pago"},
        valorDespesaCobranca{leitura.valorDespesaCobranca, "valor da tarifa"},
        valorOutrasDespesas{leitura.valorOutrasDespesas, "valor de outras despesas"};
    // Points to the latest detail, so that companion lines can add to it; it stays null until the
    // first one.
    TVizeTitulo* titulo = nullptr;
    // The first and last lines are header and trailer: of 5 lines, indexes 1 to 3 are read. The
    // signed type lets a single line give -1 and no turn of the loop.
    const int ultima = int(ARetorno.size()) - 2;
    for (int i = 1; i <= ultima; ++i) {
        const QString& linha = std::as_const(ARetorno)[i]; // a shared list is not copied
        if (linha.isEmpty()) continue;
        const QChar tipoLinha = linha[0];
        if (std::find(leitura.tiposDetalhe.cbegin(), leitura.tiposDetalhe.cend(), tipoLinha) ==
            leitura.tiposDetalhe.cend()) {
            // A tolerant layout does not offer the line to the bank's hook; the line goes straight
            // to the list of those not read.
            if (leitura.tolerante || !LerLinhaAdicional400(tipoLinha, linha, titulo))
                NaoLida(boleto, i + 1, tipoLinha);
            continue;
        }
        // Leniency with values needs both flags: a layout that is tolerant of line types alone
        // still refuses a bad number or date.
        const TCamposRetorno campos{linha, boleto.NomeArqRetorno,
                                    i + 1, novos.Ano(),
                                    datas, leitura.tolerante && leitura.valoresTolerantes};
        fpLinhaRetorno = i + 1;
        titulo = novos.Novo();
        TVizeTitulo& t = *titulo;
        t.SeuNumero = TrechoRetorno(linha, leitura.seuNumero).toString();
        t.NumeroDocumento = TrechoRetorno(linha, leitura.numeroDocumento).toString();
        // Some banks' occurrence codes have letters ("AB"): they are the layout's to read.
        {
            // A code with letters becomes 0 here. This step must stay ahead of
            // LerDetalheRetorno400, whose reason descriptions depend on the occurrence type.
            const int codigo = int(InteiroRetorno(TrechoRetorno(linha, leitura.ocorrencia), 0));
            if (leitura.codigoDesconhecido)
                DefinirOcorrenciaRetorno(t, codigo, tipos.Tipo(*this, codigo));
            else
                t.OcorrenciaOriginal.Tipo = tipos.Tipo(*this, codigo);
        }
        t.DataOcorrencia = campos.Data(leitura.dataOcorrencia, "data da ocorrência");
        if (const QDate vencimento = campos.Data(leitura.vencimento, "vencimento"); vencimento.isValid())
            t.SetVencimento(vencimento);
        // The face value is passed as whole cents and does not go through a division, unlike the
        // amounts below.
        t.SetValorDocumentoCentavos(valorDocumento.posicao.Lida() ? campos.Centavos(valorDocumento) : 0);
        campos.Valor(valorIOF, t.ValorIOF);
        campos.Valor(valorAbatimento, t.ValorAbatimento);
        campos.Valor(valorDesconto, t.ValorDesconto);
        campos.Valor(valorMoraJuros, t.ValorMoraJuros);
        campos.Valor(valorOutrosCreditos, t.ValorOutrosCreditos);
        campos.Valor(valorRecebido, t.ValorRecebido);
        campos.Valor(valorPago, t.ValorPago);
        campos.Valor(valorDespesaCobranca, t.ValorDespesaCobranca);
        campos.Valor(valorOutrasDespesas, t.ValorOutrasDespesas);
        // Where the table gives no position, a strict layout falls back to three characters at the
        // usual place, and a tolerant one leaves the carteira untouched.
        if (leitura.carteira.Lida() || !leitura.tolerante)
            carteira.Definir(t, leitura.carteira.Lida() ? TrechoRetorno(linha, leitura.carteira)
                                                        : CopyView(linha, PosicaoCarteiraRetorno(), 3));
        // Comes after the carteira so that a bank's version of the hook, which receives the title,
        // can find it already filled in.
        t.SetNossoNumero(NossoNumeroRetorno400(linha, titulo, leitura));
        if (leitura.liquidacaoBanco.Lida()) {
            // A bank number that cannot be read is kept as -1, apart from a real 0.
            t.Liquidacao.Banco = int(InteiroRetorno(TrechoRetorno(linha, leitura.liquidacaoBanco), -1));
            t.Liquidacao.Agencia = codigos.De(TrechoRetorno(linha, leitura.liquidacaoAgencia));
            t.Liquidacao.Origem.clear();
        }
        t.DataCredito = campos.Data(leitura.dataCredito, "data do crédito");
        // Last on purpose of order: the bank's hook sees a title whose common fields are set and
        // can still replace them.
        LerDetalheRetorno400(linha, titulo, leitura);
    }
}

void TVizeBancoClass::LerCabecalhoRetorno240(const QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& cedente = Cedente();
    const TLeitura240& l = Leitura240();
    const QString& header = ARetorno[0];
    const QString lote = ARetorno.value(1);
    const auto linha = [&](TPosicao TLeitura240::*campo) -> const QString& {
        // doLote names, by member pointer, the fields that stand in the lot header, the file's
        // second line; all others are read from the first. This is why ler takes a member pointer
        // and not a position.
        return std::ranges::find(l.doLote, campo) != l.doLote.end() ? lote : header;
    };
    const auto ler = [&](TPosicao TLeitura240::*campo) {
        return Ler(linha(campo), l.*campo).trimmed().toString();
    };
    // The line is chosen by documentoCedente alone, so the person type and the separate CNPJ and
    // CPF fields are looked for in that same line.
    const QString documento = DefinerCnpjCPFRetorno240(linha(&TLeitura240::documentoCedente));
    const bool leCedente = boleto.LeCedenteRetorno || fpCedenteSempre;
    const TVizePessoa tipo =
        Ler(linha(&TLeitura240::tipoInscricaoCedente), l.tipoInscricaoCedente) == u"1" ? pFisica : pJuridica;
    if (l.creditoArquivo.Lida()) boleto.DataCreditoLanc = DataDDMMYYYY(ler(&TLeitura240::creditoArquivo));
    // Without a refusal text of its own, a bank uses the common check: the document alone, or
    // agency and account as well under fpCedenteSempre.
    if (fpRecusaDocumento.isEmpty()) {
        if (fpCedenteSempre)
            ValidarDadosRetorno(ler(&TLeitura240::agencia), ler(&TLeitura240::conta), documento);
        else
            ValidarDadosRetorno(QString(), QString(), documento);
    } else {
        // Stricter than the common check: an empty document in the file is compared too, and is
        // refused if the registered one has digits.
        if (!leCedente && documento != OnlyNumber(cedente.CNPJCPF())) throw EVizeBoleto(fpRecusaDocumento);
        cedente.SetTipoInscricao(tipo);
    }
    if (!leCedente) return;
    // The kind first, so that the document is checked as what it is.
    cedente.SetTipoInscricao(tipo);
    if (l.nomeCedente.Lida()) cedente.Nome = ler(&TLeitura240::nomeCedente);
    cedente.SetCNPJCPF(documento);
    if (l.convenio.Lida()) {
        cedente.Convenio = ler(&TLeitura240::convenio);
        // An agreement that is a number loses its leading zeros: "000123" becomes "123". All zeros
        // end as an empty text, which stops the loop.
        while (l.convenioNumero && cedente.Convenio.startsWith(u'0'))
            cedente.Convenio.remove(0, 1);
    }
    if (l.agencia.Lida()) cedente.SetAgencia(ler(&TLeitura240::agencia));
    if (l.agenciaDigito.Lida()) cedente.AgenciaDigito = ler(&TLeitura240::agenciaDigito);
    // A bank whose header carries a beneficiary code is identified by it, and the registered
    // account is then left alone; the others take account and digit.
    if (!CodigoBeneficiarioHeader240().trimmed().isEmpty()) {
        if (l.codigoCedente.Lida()) cedente.CodigoCedente = ler(&TLeitura240::codigoCedente);
    } else {
        if (l.conta.Lida()) cedente.SetConta(ler(&TLeitura240::conta));
        if (l.contaDigito.Lida()) cedente.ContaDigito = ler(&TLeitura240::contaDigito);
    }
}

void TVizeBancoClass::ConferirBancoRetorno240(const QStringList& ARetorno) {
    // In a 240 header the bank's number is the first three characters; -1 for an unreadable one
    // again leads to the refusal.
    if (StrToIntDef(CopyView(ARetorno[0], 1, 3), -1) != NumeroBancoRetorno())
        throw EVizeBoleto(VIZeBoleto().NomeArqRetorno + u"não é um arquivo de retorno do "_s + fpNome);
}

void TVizeBancoClass::LerRetorno240(QStringList& ARetorno) {
    ExigirVariante(vcRetorno240);
    LerRetorno240Com(ARetorno, LeituraDaTabela240(PrefixoRetorno()));
}

void TVizeBancoClass::LerRetorno240Com(QStringList& ARetorno, const TLeitura240& leitura) {
    TGuardaLayout guarda(*this);
    // The header code and the segment hooks get no table as a parameter and ask Leitura240(), so
    // the table in use is noted on the object before any of them runs.
    const TLeitura240* const anterior = std::exchange(fpLendo240, &leitura);
    // Puts back the earlier pointer rather than null, so a read started inside another one leaves
    // the outer table in force, also after an exception.
    const auto volta = qScopeGuard([this, anterior] { fpLendo240 = anterior; });
    TVizeBoleto& boleto = VIZeBoleto();
    if (ARetorno.isEmpty()) ARetorno.append(QString());
    // Taken after the append above, which may move the list's storage, and through a const view so
    // that a shared list is not detached.
    const QString& header = std::as_const(ARetorno)[0];
    ConferirBancoRetorno240(ARetorno);

    boleto.DataArquivo = DataDDMMYYYY(TrechoRetorno(header, leitura.dataArquivo));
    boleto.NumeroArquivo = int(InteiroRetorno(TrechoRetorno(header, leitura.numeroArquivo), 0));
    LerCabecalhoRetorno240(ARetorno);

    // A title usually takes a T and a U line, so half the lines is a fair reserve; it is no limit.
    TNovosTitulos novos(boleto, ARetorno.size() / 2);
    TTiposLidos tipos;
    TCarteiraLida carteira;
    TCodigosLidos codigos;
    if (leitura.tamanhoNossoNumero > 0) fpTamanhoMaximoNossoNum = leitura.tamanhoNossoNumero;
    TDatasLidas datas;
    const bool todosComoU = leitura.segmentosU == u"*";
    const TCampoValor valorDocumento{leitura.valorDocumento, "valor nominal do título"},
        valorDespesaCobranca{leitura.valorDespesaCobranca, "valor da tarifa"},
        valorMoraJuros{leitura.valorMoraJuros, "valor de juros, multa e encargos"},
        valorDesconto{leitura.valorDesconto, "valor do desconto"},
        valorAbatimento{leitura.valorAbatimento, "valor do abatimento"},
        valorIOF{leitura.valorIOF, "valor do IOF"}, valorPago{leitura.valorPago, "valor pago"},
        valorRecebido{leitura.valorRecebido, "valor pago pelo pagador"},
        valorOutrasDespesas{leitura.valorOutrasDespesas, "valor de outras despesas"},
        valorOutrosCreditos{leitura.valorOutrosCreditos, "valor de outros créditos"};
    TVizeTitulo* titulo = nullptr;
    const int ultima = int(ARetorno.size()) - 2;
    for (int i = 1; i <= ultima; ++i) {
        const QString& linha = std::as_const(ARetorno)[i]; // a shared list is not copied
        // The record type is the 8th character and the segment the 14th, so a shorter line cannot
        // be a detail and must not be indexed at 13.
        if (linha.size() < 14 || linha[7] != u'3') {
            // lot headers and trailers are the lots' own; anything else is no line of this layout
            if (linha.isEmpty() || (linha.size() >= 8 && (linha[7] == u'1' || linha[7] == u'5'))) continue;
            // A line too short to have a record type is listed with "?".
            NaoLida(boleto, i + 1, linha.size() >= 8 ? linha[7] : QChar(u'?'));
            continue;
        }
        const QChar segmento = linha[13];
        const TCamposRetorno campos{linha, boleto.NomeArqRetorno, i + 1, novos.Ano(), datas};
        // T opens a new title, and the segments after it belong to that title until the next T. It
        // is tested first so that a layout that treats every segment as U does not swallow it.
        if (segmento == u'T') {
            titulo = novos.Novo();
            TVizeTitulo& t = *titulo;
            t.SeuNumero = SeuNumeroRetorno240(linha).toString();
            t.NumeroDocumento = NumeroDocumentoRetorno240(linha).toString();
            // a bank without a carteira width has none to read where its records place none
            if (leitura.carteira.Lida())
                carteira.Definir(t, TrechoRetorno(linha, leitura.carteira));
            else if (fpTamanhoCarteira > 0)
                carteira.Definir(t, CopyView(linha, PosicaoCarteiraRetorno(), fpTamanhoCarteira));
            if (leitura.caracTitulo.Lida()) {
                const TPosicao& p = leitura.caracTitulo;
                // Read strictly, unlike the other numbers: a blank field is refused with its
                // range, so position 58 with width 2 is reported as 58 to 59.
                const std::optional<qint64> carac = NumeroRetorno(
                    linha, p.pos, p.tamanho, {boleto.NomeArqRetorno, i + 1, "carteira (característica)"});
                if (!carac)
                    RecusarRetorno(boleto.NomeArqRetorno, i + 1,
                                   QStringLiteral("campo carteira (característica) (posições %1 a %2) vazio")
                                       .arg(p.pos)
                                       .arg(p.pos + p.tamanho - 1));
                // Relies on RecusarRetorno not returning, since the optional is read without
                // another check.
                const int codigoCarac = int(*carac);
                static const TVizeCaracTitulo kCarac[] = {tcSimples, tcVinculada, tcCaucionada, tcDescontada,
                                                          tcVendor};
                // Here 5 is valid too and means tcVendor; numbers outside 1 to 5 leave the title
                // as it was.
                if (codigoCarac >= 1 && codigoCarac <= 5) t.CaracTitulo = kCarac[codigoCarac - 1];
            }
            if (const QDate vencimento = campos.Data(leitura.vencimento, "vencimento"); vencimento.isValid())
                t.SetVencimento(vencimento);
            t.SetValorDocumentoCentavos(valorDocumento.posicao.Lida() ? campos.Centavos(valorDocumento) : 0);
            t.SetNossoNumero(NossoNumeroRetorno240(linha, titulo));
            campos.Valor(valorDespesaCobranca, t.ValorDespesaCobranca);
            const int codigo = int(InteiroRetorno(TrechoRetorno(linha, leitura.ocorrencia), 0));
            // Has to precede the reasons read next, as their descriptions are looked up by the
            // occurrence type.
            DefinirOcorrenciaRetorno(t, codigo, tipos.Tipo(*this, codigo));
            DefineRejeicaoComplementoRetorno(linha, titulo);
        } else if (!titulo) {
            NaoLida(boleto, i + 1, u'3', segmento); // no title yet to hold it
        } else if (segmento == u'U' || todosComoU || leitura.segmentosU.contains(segmento)) {
            TVizeTitulo& t = *titulo;
            if (leitura.codigoLiquidacao.Lida())
                t.CodigoLiquidacao = codigos.De(TrechoRetorno(linha, leitura.codigoLiquidacao));
            campos.Valor(valorMoraJuros, t.ValorMoraJuros);
            campos.Valor(valorDesconto, t.ValorDesconto);
            campos.Valor(valorAbatimento, t.ValorAbatimento);
            campos.Valor(valorIOF, t.ValorIOF);
            campos.Valor(valorPago, t.ValorPago);
            campos.Valor(valorRecebido, t.ValorRecebido);
            campos.Valor(valorOutrasDespesas, t.ValorOutrasDespesas);
            campos.Valor(valorOutrosCreditos, t.ValorOutrosCreditos);
            // A bad date is reported at its place in the line, not in the piece taken from it.
            const QStringView trecho = DataOcorrenciaRetorno240(linha);
            // The hook returns a view that normally points into the line. The pointer difference
            // recovers its place: an offset of 137 is position 138, used for the message and the
            // cache slot.
            const qsizetype desloc = trecho.data() - linha.constData();
            const bool naLinha = desloc >= 0 && desloc + trecho.size() <= linha.size();
            // A view of some other text is read from its own position 1 with 8 characters. In both
            // cases, no date leaves the title's DataOcorrencia as it was.
            if (const QDate d =
                    naLinha ? campos.Data(linha, int(desloc) + 1, int(trecho.size()), "data da ocorrência")
                            : campos.Data(trecho, 1, 8, "data da ocorrência");
                d.isValid())
                t.DataOcorrencia = d;
            if (const QDate credito = campos.Data(leitura.dataCredito, "data do crédito"); credito.isValid())
                t.DataCredito = credito;
            // Called once the amounts and dates are in place, so a bank can derive the channel
            // from them or from the line.
            DefineCanalLiquidacaoRetorno240(linha, titulo);
        } else if (!LerSegmentoAdicional240(segmento, linha, titulo)) {
            NaoLida(boleto, i + 1, u'3', segmento);
        }
    }
}

} // namespace qelt::collection
