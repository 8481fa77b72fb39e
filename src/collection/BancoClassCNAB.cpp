// Generic CNAB 240 and 400 writers of the bank layout base and the small code
// operations that bank detail writers use.
#include "collection/Banco.h"
#include "collection/BancoClass.h"
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

#include <QDateTime>
#include <QScopeGuard>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// Writes the header and trailer records of CNAB 240 and 400 remittances, and gives the one- or
// two-character codes a bank's detail writers put in a title's record. Each record is a
// description looked up by name whose fields are filled by key; a field not set here takes its
// value from its declared source or default. The totals live in the bank object: the header
// writers zero them, the detail writers add to them and the trailer writers read them, so header,
// details and trailer have to run in that order on one object. The base detail writers add
// nothing, and most code operations are virtual so that a bank can replace one alone.
struct TEspecie {
    const char* sigla;
    const char* codigo;
};

const TEspecie kEspecies240[] = {
    {"CH", "01"},  {"DM", "02"},  {"DMI", "03"}, {"DS", "04"},  {"DSI", "05"}, {"DR", "06"},  {"LC", "07"},
    {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"}, {"NCR", "11"}, {"NP", "12"},  {"NPR", "13"}, {"TM", "14"},
    {"TS", "15"},  {"NS", "16"},  {"RC", "17"},  {"FAT", "18"}, {"ND", "19"},  {"AP", "20"},  {"ME", "21"},
    {"PC", "22"},  {"NF", "23"},  {"DD", "24"},  {"CPR", "25"},
};

// The same sigla has another code in each layout (DM is 02 in CNAB 240 and 01 here, DS 04 and 12),
// so the tables cannot be merged or swapped.
const TEspecie kEspecies400[] = {
    {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"},  {"REC", "05"},
    {"LC", "10"}, {"ND", "11"}, {"DS", "12"}, {"BDP", "32"}, {"OU", "99"},
};

// Scans the table ignoring case but without trimming, so "dm" matches and "DM " does not. Returns
// null for an absent sigla; each caller chooses its own fallback.
template <size_t N> const char* BuscarEspecie(const TEspecie (&tabela)[N], const QString& especie) {
    for (const TEspecie& e : tabela)
        if (especie.compare(QLatin1StringView(e.sigla), Qt::CaseInsensitive) == 0) return e.codigo;
    return nullptr;
}

// Whether the folder has no record of that key of its own, and writes the base's.
bool DaBase(const TDescricaoRegistro& descricao, QStringView chave) {
    // Compares addresses, not contents: a folder record identical field by field to FEBRABAN's
    // still counts as the folder's own. Both lookups therefore have to hand out references to one
    // stored description, never copies.
    return &descricao == &DescricoesDados::Registro(u"febraban", chave);
}

} // namespace

void TVizeBancoClass::NossoNumeroEDigitoRemessa(TVizeTitulo* ATitulo, QString& ANossoNumero,
                                                QString& ADigito) {
    // When the bank issues the boleto it also assigns the number, so zeros go out at the full
    // width for the title's carteira: a width of 10 gives "0000000000" with digit "0", even if the
    // title already holds a number.
    if (Cedente().ResponEmissao == tbBancoEmite) {
        ANossoNumero = QString(
            CalcularTamMaximoNossoNumero(ATitulo->Carteira(), ATitulo->NossoNumero(), QString()), u'0');
        ADigito = u"0"_s;
        return;
    }
    ANossoNumero = ATitulo->NossoNumero();
    // An empty number gets "0" without calling the bank's digit calculation, which therefore never
    // runs on an empty number from here.
    ADigito = ANossoNumero.isEmpty() ? u"0"_s : CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoClass::MontaInstrucoesCNAB400(TVizeTitulo* ATitulo, int nRegistro) {
    const QStringList& mensagem = ATitulo->Mensagem;
    // The first message is not written by this record, so a title with one message or none needs
    // no record and the result is empty. The caller has to test for that before appending.
    if (mensagem.size() <= 1) return {};
    QString nossoNumero, digito;
    NossoNumeroEDigitoRemessa(ATitulo, nossoNumero, digito);
    const TVizeCedente& cedente = Cedente();
    TRegistroCNAB registro(RegistroDaPasta(u"Mensagens400"), Fontes(ATitulo));
    // Field keys count from 1 and the list from 0: mensagem[1] fills mensagem.2, up to mensagem[4]
    // in mensagem.5. With three messages, mensagem.4 and mensagem.5 are set to empty text; a sixth
    // message and later ones are left out.
    for (int i = 1; i <= 4; ++i)
        registro.Campo(QStringLiteral("mensagem.%1").arg(i + 1),
                       i < mensagem.size() ? RemoverAcentos(mensagem[i]) : QString());
    // Carteira, agency and account go in as numbers, and text that does not convert becomes 0
    // instead of raising an error.
    registro.Campo(u"titulo.carteira", StrToInt64Def(ATitulo->Carteira().trimmed(), 0))
        .Campo(u"agencia", StrToInt64Def(OnlyNumber(cedente.Agencia()), 0))
        .Campo(u"conta", StrToInt64Def(OnlyNumber(cedente.Conta()), 0))
        .Campo(u"titulo.nosso_numero", nossoNumero)
        .Campo(u"titulo.nosso_numero.dv", digito)
        .Campo(u"registro.sequencia", nRegistro + 1);
    return registro.Texto();
}

// The two layouts treat an unknown species differently. CNAB 240 sends "99", while CNAB 400 passes
// the title's text through, so a title already holding a code such as "01" keeps it there but
// becomes "99" in CNAB 240.
QString TVizeBancoClass::DefineEspecieDoc(TVizeTitulo* ATitulo) {
    const QString& especie = ATitulo->EspecieDoc;
    if (VIZeBoleto().LayoutRemessa == c240) {
        const char* codigo = BuscarEspecie(kEspecies240, especie);
        return codigo ? QString::fromLatin1(codigo) : u"99"_s;
    }
    const char* codigo = BuscarEspecie(kEspecies400, especie);
    return codigo ? QString::fromLatin1(codigo) : especie;
}

QString TVizeBancoClass::CodigoInscricaoSacado(TVizeTitulo* ATitulo) {
    switch (ATitulo->Sacado.Pessoa) {
    case pFisica:
        return u"01"_s;
    case pJuridica:
        return u"02"_s;
    default:
        return u"99"_s;
    }
}

// One character where CodigoInscricaoSacado gives two, and a guarantor without a kind of person is
// "0", not the "9" of another kind.
QString TVizeBancoClass::CodigoInscricaoAvalista(TVizeTitulo* ATitulo) {
    switch (ATitulo->Sacado.SacadoAvalista.Pessoa) {
    case pFisica:
        return u"1"_s;
    case pJuridica:
        return u"2"_s;
    case pOutras:
        return u"9"_s;
    default:
        return u"0"_s;
    }
}

QString TVizeBancoClass::IdentificacaoEmissaoBoleto(TVizeTitulo* ATitulo) {
    return ATitulo->CarteiraEnvio == tceCedente ? u"2"_s : u"1"_s;
}

// Gives two pairs of characters, the first matching case winning: protest date, occurrence code
// "31", write-off date, then the plain instructions. A date counts only when it is after the due
// date.
QString TVizeBancoClass::MontarInstrucoesProtesto400(TVizeTitulo* ATitulo) {
    const QString i1 = CampoN(ATitulo->Instrucao1.trimmed(), 2);
    const QString i2 = CampoN(ATitulo->Instrucao2.trimmed(), 2);
    const QDate vencimento = ATitulo->Vencimento();
    const QDate protesto = ATitulo->DataProtesto();
    // With no first instruction the pair starts with "06". Due on the 10th with protest on the
    // 15th gives "0605"; a first instruction of "09" would give "0905". The second instruction is
    // not sent in this case.
    if (protesto.isValid() && protesto > vencimento)
        return (i1 == u"00" ? u"06"_s : i1) + CampoZ(vencimento.daysTo(protesto), 2);
    if (TipoOcorrenciaToCodRemessa(ATitulo->OcorrenciaOriginal.Tipo) == u"31") return u"9999"_s;
    // Here the second instruction leads and the first is dropped: an Instrucao2 of "02" and a
    // write-off 30 days after the due date give "0230".
    if (ATitulo->DataBaixa.isValid() && ATitulo->DataBaixa > vencimento)
        return i2 + CampoZ(vencimento.daysTo(ATitulo->DataBaixa), 2);
    return i1 + i2;
}

// Simple collection and every kind not listed share code "1".
QString TVizeBancoClass::CodigoCaracteristicaTitulo(TVizeTitulo* ATitulo) {
    switch (ATitulo->CaracTitulo) {
    case tcVinculada:
        return u"2"_s;
    case tcCaucionada:
        return u"3"_s;
    case tcDescontada:
        return u"4"_s;
    case tcVendor:
        return u"5"_s;
    default:
        return u"1"_s;
    }
}

QString TVizeBancoClass::CodigoProtestoNegativacao(TVizeTitulo* ATitulo) {
    switch (ATitulo->CodigoNegativacao) {
    case cnProtestarCorrido:
        return u"1"_s;
    case cnProtestarUteis:
        return u"2"_s;
    case cnNaoProtestar:
        return u"3"_s;
    case cnNegativar:
        return u"7"_s;
    case cnNaoNegativar:
        return u"8"_s;
    default:
        return u"0"_s;
    }
}

QString TVizeBancoClass::CodigoOpcaoTitulo(TVizeTitulo* ATitulo) {
    return ATitulo->TipoDiasProtesto() == diUteis ? u"2"_s : u"1"_s;
}

QString TVizeBancoClass::CodigoAceiteAN(TVizeTitulo* ATitulo) {
    return ATitulo->Aceite == atSim ? u"A"_s : u"N"_s;
}

QString TVizeBancoClass::CodigoAceiteSN(TVizeTitulo* ATitulo) {
    return ATitulo->Aceite == atSim ? u"S"_s : u"N"_s;
}

QString TVizeBancoClass::CodigoMoraRemessa(TVizeTitulo* ATitulo) {
    // A code set on the title wins even when its interest value is zero. Without one, monthly
    // interest, whether a rate or a value, is "2", any other kind is "1", and no interest is "3".
    if (!ATitulo->CodigoMora().isEmpty()) return ATitulo->CodigoMora();
    if (ATitulo->ValorMoraJuros > 0)
        return (ATitulo->CodigoMoraJuros == cjTaxaMensal || ATitulo->CodigoMoraJuros == cjValorMensal)
                   ? u"2"_s
                   : u"1"_s;
    return u"3"_s;
}

QString TVizeBancoClass::DataMoraJurosFormatada(TVizeTitulo* ATitulo, const QString& AFormat) {
    if (ATitulo->ValorMoraJuros > 0 && ATitulo->DataMoraJuros.isValid())
        return FormatarData(ATitulo->DataMoraJuros, AFormat);
    // The zeros take their count from the format's length, so "ddMMyyyy" gives eight. This fits
    // the field only for formats whose length equals that of the date they produce.
    return QString(AFormat.size(), u'0');
}

QString TVizeBancoClass::CodigoDescontoRemessa(TVizeTitulo* ATitulo) {
    if (ATitulo->ValorDesconto <= 0) return u"0"_s;
    // Only a percentage up to a given date is "2"; every other discount type with a value above
    // zero goes out as "1".
    return ATitulo->TipoDesconto == tdPercentualAteDataInformada ? u"2"_s : u"1"_s;
}

QString TVizeBancoClass::DefineDataDesconto(TVizeTitulo* ATitulo, const QString& AFormat) {
    if (ATitulo->ValorDesconto > 0 && ATitulo->DataDesconto.isValid())
        return FormatarData(ATitulo->DataDesconto, AFormat);
    return QString(AFormat.size(), u'0');
}

QString TVizeBancoClass::CodigoMultaRemessa(TVizeTitulo* ATitulo) {
    return ATitulo->PercentualMulta > 0 ? u"2"_s : u"0"_s;
}

QString TVizeBancoClass::DataMultaFormatada(TVizeTitulo* ATitulo, const QString& AFormat) {
    if (ATitulo->PercentualMulta <= 0) return QString(AFormat.size(), u'0');
    // A fine without a date of its own starts the day after the due date: due on 10 March, it
    // applies from 11 March. The percentage test above is the one CodigoMultaRemessa makes, so
    // code "0" goes with a date of zeros.
    const QDate data = ATitulo->DataMulta.isValid() ? ATitulo->DataMulta : ATitulo->Vencimento().addDays(1);
    return FormatarData(data, AFormat);
}

QString TVizeBancoClass::TipoInscricaoCedenteRemessa() {
    // Only a natural person is "1"; every other kind, including none, is sent as a company.
    return Cedente().TipoInscricao() == pFisica ? u"1"_s : u"2"_s;
}

QString TVizeBancoClass::CodigoResponsavelEmissao() {
    switch (Cedente().ResponEmissao) {
    case tbBancoEmite:
        return u"1"_s;
    case tbBancoReemite:
        return u"4"_s;
    case tbBancoNaoReemite:
        return u"5"_s;
    default:
        return u"2"_s;
    }
}

QString TVizeBancoClass::ConvenioFormatado(int Tamanho) {
    return CampoN(Cedente().Convenio, Tamanho);
}

QString TVizeBancoClass::DigitoAgenciaFormatado() {
    return CampoN(Cedente().AgenciaDigito, 1);
}

QString TVizeBancoClass::DigitoContaFormatado() {
    return CampoN(Cedente().ContaDigito, 1);
}

QString TVizeBancoClass::DigitoAgenciaContaFormatado() {
    return PadLeft(Cedente().DigitoVerificadorAgenciaConta, 1);
}

QString TVizeBancoClass::ComplementoHeaderArquivo240() {
    return CampoB(20) + CampoA(u"REMESSA-PRODUCAO"_s, 20) + CampoB(29);
}

// Empty tells GerarRegistroHeader240 to build the account block from the account and its digits. A
// bank that returns a code here has it take the whole 14-character block.
QString TVizeBancoClass::CodigoBeneficiarioHeader240() {
    return {};
}

QString TVizeBancoClass::CodigoInscricaoCedente() const {
    const TVizePessoa pessoa = Cedente().TipoInscricao();
    // The kind of person is the index into the four-character text, so the enum's order and the
    // text's order have to agree. With "1222" a person gives "1" and the other three kinds "2"; a
    // value out of range is treated like '-' and gives a blank.
    const QChar codigo = pessoa >= pFisica && pessoa <= pNenhum ? fpInscricaoCedente[pessoa] : u'-';
    return codigo == u'-' ? u" "_s : QString(codigo);
}

QString TVizeBancoClass::TipoDocumentoCedenteRemessa() {
    return Cedente().TipoDocumento == tdoTipo2 ? u"2"_s : u"1"_s;
}

// Works on the finished record, so constants and blanks pass through it too. "é" stays as it is
// under AZ but ends as "E" under Ascii, which removes accents first.
QString TVizeBancoClass::EmMaiusculas(const QString& registro, TMaiusculas forma) {
    switch (forma) {
    case TMaiusculas::Nenhuma:
        return registro;
    case TMaiusculas::AZ:
        return MaiusculasAZ(registro);
    case TMaiusculas::Ascii:
        return MaiusculasAZ(TextoSemAcento(registro));
    case TMaiusculas::Todas:
        break;
    }
    return Maiusculas(registro);
}

namespace {

// Splits at the first colon: "febraban:Trailer400" is the record Trailer400 of the folder
// febraban. A plain name goes through RegistroDaPasta, with its fallback when the folder has no
// such record.
const TDescricaoRegistro& RegistroNomeado(const TVizeBancoClass& banco, const QString& nome) {
    const qsizetype separador = nome.indexOf(u':');
    return separador < 0 ? banco.RegistroDaPasta(nome)
                         : DescricoesDados::Registro(nome.left(separador), nome.mid(separador + 1));
}

} // namespace

void TVizeBancoClass::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
    fpQtdRegsCobranca = 0;
    fpVlrRegsCobranca = 0;
    // The trailer writer receives no remittance number, so it takes this one for its sources.
    fpNumeroRemessa400 = NumeroRemessa;
    ARemessa.append(EmMaiusculas(
        TRegistroCNAB(RegistroNomeado(*this, fpHeader400), Fontes(nullptr, NumeroRemessa)).Texto(),
        fpMaiusculas400));
}

void TVizeBancoClass::GerarRegistroTransacao400(TVizeTitulo*, QStringList&) {}

bool TVizeBancoClass::GravarRemessa(int, TSaidaRemessa&) {
    return false;
}

QString TVizeBancoClass::GerarRegistroTransacao240(TVizeTitulo*) {
    return {};
}

void TVizeBancoClass::GerarRegistroTrailler400(QStringList& ARemessa) {
    const TDescricaoRegistro& descricao = RegistroNomeado(*this, fpTrailer400);
    TRegistroCNAB registro(descricao, Fontes(nullptr, fpNumeroRemessa400));
    // The trailer is not in the list yet, hence the 1. A header and three details make 4 entries,
    // so the trailer is record 5, and taking off header and trailer leaves 3 details.
    const qint64 registros = ARemessa.size() + 1;
    // Set without a test, so each trailer record needs this key. The totals below are asked for
    // first, since a folder's record may have no such field.
    registro.Campo(u"registro.sequencia", registros);
    if (descricao.IndiceValor(u"arquivo.registros") >= 0) registro.Campo(u"arquivo.registros", registros);
    if (descricao.IndiceValor(u"remessa.detalhes") >= 0) registro.Campo(u"remessa.detalhes", registros - 2);
    if (descricao.IndiceValor(u"titulos.quantidade") >= 0)
        registro.Campo(u"titulos.quantidade", fpQtdRegsCobranca);
    if (descricao.IndiceValor(u"titulos.valor") >= 0) registro.Valor(u"titulos.valor", fpVlrRegsCobranca);
    ARemessa.append(EmMaiusculas(registro.Texto(), fpMaiusculas400));
}

int TVizeBancoClass::QtdCobranca(TVizeCaracTitulo carac) const {
    return carac >= tcSimples && carac <= tcDescontada ? fpQtdCobranca[carac] : 0;
}

double TVizeBancoClass::VlrCobranca(TVizeCaracTitulo carac) const {
    return carac >= tcSimples && carac <= tcDescontada ? fpVlrCobranca[carac] : 0;
}

// The kind indexes the arrays, so the range test has to come first; a kind such as tcVendor
// changes nothing. The trailer adds fpQtdRegsCobranca to the simple titles, so a writer should
// count a simple title here or there, not in both.
bool TVizeBancoClass::ContarCobranca240(TVizeCaracTitulo carac, double valor) {
    if (carac < tcSimples || carac > tcDescontada) return false;
    ++fpQtdCobranca[carac];
    fpVlrCobranca[carac] += valor;
    return true;
}

void TVizeBancoClass::ZerarContadores240() {
    fpQtdRegsLote = 0;
    fpQtdRegsCobranca = 0;
    fpVlrRegsCobranca = 0;
    fpQtdCobranca = {};
    fpVlrCobranca = {};
}

// Returns the file's and the lot's header as one text of two lines. Appended as a single entry, it
// is what GerarRegistroTrailler240 subtracts when it works out the number of titles from the list.
QString TVizeBancoClass::GerarRegistroHeader240(int NumeroRemessa) {
    ZerarContadores240(); // counters of a file left half-built never reach the next one
    const TDescricaoRegistro& descricaoArquivo = RegistroDaPasta(u"HeaderArquivo240");
    const TDescricaoRegistro& descricaoLote = RegistroDaPasta(u"HeaderLote240");
    TRegistroCNAB arquivo(descricaoArquivo, Fontes(nullptr, NumeroRemessa));
    TRegistroCNAB lote(descricaoLote, Fontes(nullptr, NumeroRemessa));
    // A folder's own headers take their values from their sources and defaults; the base's
    // from the hooks below.
    const bool baseArquivo = DaBase(descricaoArquivo, u"HeaderArquivo240");
    // Judged apart from the file's header, as a folder may bring only one of the two. The hooks
    // run if either is the base's, and their values go only into the base's record.
    const bool baseLote = DaBase(descricaoLote, u"HeaderLote240");
    if (baseArquivo || baseLote) {
        TVizeCedente& cedente = Cedente();
        // Changes the beneficiary itself, and the value stays after this call: an account digit
        // "12" with a blank agency-account digit stores "2" there. It has to precede the account
        // block, which reads that digit through DigitoAgenciaContaFormatado.
        if (cedente.ContaDigito.size() > 1 && cedente.DigitoVerificadorAgenciaConta.trimmed().isEmpty())
            cedente.DigitoVerificadorAgenciaConta = cedente.ContaDigito.right(1);
        const QString codigo = CodigoBeneficiarioHeader240().trimmed();
        // Either way the block is 14 characters: the bank's own code, or 12 of account, 1 of
        // account digit and 1 of agency-account digit.
        const QString contaBloco = !codigo.isEmpty() ? CampoN(codigo, 14)
                                                     : CampoN(cedente.Conta(), 12) + DigitoContaFormatado() +
                                                           DigitoAgenciaContaFormatado();
        const QString tipoInscricao = TipoInscricaoCedenteRemessa();
        const QString convenio = ConvenioFormatado(20);
        const QString digitoAgencia = DigitoAgenciaFormatado();
        if (baseArquivo)
            arquivo.Campo(u"cedente.tipo_inscricao", tipoInscricao)
                .Campo(u"cedente.convenio", convenio)
                .Campo(u"agencia.dv", digitoAgencia)
                .Campo(u"conta", contaBloco)
                .Campo(u"complemento", ComplementoHeaderArquivo240());
        if (baseLote)
            lote.Campo(u"cedente.tipo_inscricao", tipoInscricao)
                .Campo(u"cedente.convenio", convenio)
                .Campo(u"agencia", cedente.Agencia())
                .Campo(u"agencia.dv", digitoAgencia)
                .Campo(u"conta", contaBloco);
    }
    const auto texto = [this](const TRegistroCNAB& r, bool base) {
        // The base's records keep their case whatever the identity asks; fpMaiusculas240 touches
        // only a folder's own.
        return base ? r.Texto() : EmMaiusculas(r.Texto(), fpMaiusculas240);
    };
    return texto(arquivo, baseArquivo) + u"\r\n"_s + texto(lote, baseLote);
}

QString TVizeBancoClass::GerarRegistroTrailler240(QStringList& ARemessa) {
    // The lot's counts start over for the next file, also after a failure; those by kind stay
    // readable until the next header.
    const auto zerar = qScopeGuard([this] {
        fpQtdRegsLote = 0;
        fpQtdRegsCobranca = 0;
        fpVlrRegsCobranca = 0;
    });
    // Used when no writer counted its records, and taken before the trailer joins the list. One
    // header entry and three titles, at 3 records each, give 9.
    if (fpQtdRegsLote == 0) fpQtdRegsLote = RegistrosPorTitulo240() * (int(ARemessa.size()) - 1);
    const TDescricaoRegistro& descricaoLote = RegistroDaPasta(u"TrailerLote240");
    TRegistroCNAB lote(descricaoLote, Fontes());
    // The 2 are the lot's own header and trailer, so 9 detail records give 11.
    lote.Campo(u"lote.registros", fpQtdRegsLote + 2);
    // Only the counts the lot's record takes: a folder's may make some constants.
    static constexpr const char16_t* kTipos[] = {u"simples", u"vinculada", u"caucionada", u"descontada"};
    // The kind indexes both kTipos and the counters, so the names have to stay in the order of
    // TVizeCaracTitulo, starting with tcSimples at 0.
    for (int k = tcSimples; k <= tcDescontada; ++k) {
        const QString titulos = QStringView(kTipos[k]).toString() + u".titulos"_s;
        const QString valor = QStringView(kTipos[k]).toString() + u".valor"_s;
        // the simple titles of the banks that count them in fpQtdRegsCobranca
        const bool simples = k == tcSimples;
        if (descricaoLote.IndiceValor(titulos) >= 0)
            lote.Campo(titulos, fpQtdCobranca[k] + (simples ? fpQtdRegsCobranca : 0));
        if (descricaoLote.IndiceValor(valor) >= 0)
            lote.Valor(valor, fpVlrCobranca[k] + (simples ? fpVlrRegsCobranca : 0));
    }
    const TDescricaoRegistro& descricaoArquivo = RegistroDaPasta(u"TrailerArquivo240");
    TRegistroCNAB arquivo(descricaoArquivo, Fontes());
    // Adds the file's header and trailer to the lot's two, so 9 detail records give 13. The lot's
    // count is still there because the guard clears it only on leaving the function.
    if (descricaoArquivo.IndiceValor(u"arquivo.registros") >= 0)
        arquivo.Campo(u"arquivo.registros", fpQtdRegsLote + 4);
    return lote.Texto() + u"\r\n"_s + arquivo.Texto();
}

} // namespace qelt::collection
