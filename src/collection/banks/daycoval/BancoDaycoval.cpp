// Banco Daycoval: digits, bar code and printed fields, the CNAB 400 remittance with message
// and NF-e records, its file names and its return.
#include "collection/banks/daycoval/BancoDaycoval.h"
#include "collection/TextosDados.h"

#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/abc/PlataformaABC.h"

#include <QDir>
#include <QFileInfo>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoDaycoval, cobDaycoval);

namespace {

const char* const kCarteirasDaycoval[] = {"116", "117", "119", "134", "135", "136", "104", "147", "105",
                                          "212", "166", "113", "126", "131", "145", "150", "168"};

QString CodigoMovimentoDaycoval(TVizeTipoOcorrencia tipo) {
    return TextosDados::CodigoDoTipo(u"daycoval", u"CodigoMovimentoDaycoval", tipo, u"01");
}

QString EspecieDaycoval(const QString& especie) {
    const char* codigo = TextosDados::TextoDoCodigo(u"daycoval", u"kEspeciesDaycoval", especie.toUpper());
    return codigo ? QString::fromLatin1(codigo) : especie;
}

} // namespace

TVizeBancoDaycoval::TVizeBancoDaycoval(TVizeBanco* AOwner) : TVizeBancoClass(AOwner) {
    fpDigito = 2;
    fpNome = u"Banco Daycoval"_s;
    fpNumero = 707;
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 3;
    fpTamanhoNumeroDocumento = 10;
    fpLeitura400.carteira = {83, 3};
    fpLeitura400.valorOutrosCreditos = {};
    fpLeitura400.valorPago = {};
    fpLeitura400.valorOutrasDespesas = {};
    fpLeitura400.dataCredito = {};
}

unsigned TVizeBancoDaycoval::VariantesCNAB() const {
    // No CNAB 240 remittance of its own: refused instead of an empty file.
    return vcRemessa400 | vcRetorno400 | vcRetorno240;
}

QString TVizeBancoDaycoval::GetLocalPagamento() {
    return u"Pagavel em toda rede bancaria"_s;
}

QString TVizeBancoDaycoval::ComporBaseNossoNumero(TVizeTitulo* ATitulo) {
    const QString& carteira = ATitulo->Carteira();
    const QString nosso = CampoN(ATitulo->NossoNumero(), 10);
    for (const char* c : kCarteirasDaycoval)
        if (carteira == QLatin1StringView(c)) return carteira + nosso;
    return Cedente().Agencia() + carteira + nosso;
}

QString TVizeBancoDaycoval::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    return PlataformaABC::DigitoModulo10(ComporBaseNossoNumero(ATitulo));
}

QString TVizeBancoDaycoval::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    return CampoN(c.Agencia(), 4) + CampoN(ATitulo->Carteira(), 3) + CampoN(c.Operacao, 7) +
           CampoN(ATitulo->NossoNumero(), 10) + CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoDaycoval::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    QString texto = ATitulo->Carteira() + CampoN(ATitulo->NossoNumero(), 10);
    texto.insert(3, u'/');
    texto.insert(14, u'-');
    return texto + CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoDaycoval::CalcularNomeArquivoRemessa() {
    const TVizeBoleto& boleto = VIZeBoleto();
    auto caminho = [&boleto](const QString& nome) {
        return boleto.DirArqRemessa.isEmpty() ? nome : QDir(boleto.DirArqRemessa).filePath(nome);
    };
    if (!boleto.NomeArqRemessa.isEmpty()) return caminho(boleto.NomeArqRemessa);
    const QString prefixo = boleto.PrefixArqRemessa.isEmpty() ? u"2HQ"_s : boleto.PrefixArqRemessa;
    const QString base = prefixo + FormatarData(AgoraBoleto().date(), u"ddmm"_s);
    int contador = 1;
    while (QFileInfo::exists(caminho(base + QString::number(contador) + u".txt"_s)))
        ++contador;
    return caminho(base + QString::number(contador) + u".txt"_s);
}

void TVizeBancoDaycoval::GerarRegistroHeader400(int, QStringList& ARemessa) {
    const TVizeCedente& c = Cedente();
    ARemessa.append(PlataformaABC::Header400(c.CodigoCedente, c.Nome, fpNumero, u"BANCO DAYCOVAL"_s));
}

void TVizeBancoDaycoval::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const QString nosso = CampoN(t.NossoNumero(), 10).mid(2, 8);
    const QString carteira = fpLayoutVersaoLote == 3 ? u"3"_s : (fpLayoutVersaoLote == 4 ? u"4"_s : u"6"_s);
    const QString inscricaoSacado =
        s.Pessoa == pFisica ? u"01"_s : (s.Pessoa == pJuridica ? u"02"_s : u"03"_s);

    TRegistroCNAB registro(DescricoesDados::Registro(u"daycoval", u"DetalheDaycoval"));
    registro << u"0"_s + TipoInscricaoCedenteRemessa() << OnlyNumber(c.CNPJCPF()) << c.CodigoCedente
             << t.SeuNumero << nosso << (fpLayoutVersaoLote == 4 ? u"00000"_s + nosso : CampoB(13))
             << carteira << CodigoMovimentoDaycoval(t.OcorrenciaOriginal.Tipo)
             << (t.NumeroDocumento.isEmpty() ? t.SeuNumero : t.NumeroDocumento)
             << DataCNABCurta(t.Vencimento(), u"ddmmyy"_s) << CampoValorCurto(t.ValorDocumento(), 13)
             << EspecieDaycoval(t.EspecieDoc) << DataCNABCurta(t.DataDocumento, u"ddmmyy"_s)
             << (t.DataDesconto.isValid() ? DataCNAB(t.DataDesconto, u"ddmmyy"_s) : u"000000"_s)
             << CampoValorCurto(t.ValorDesconto, 13) << inscricaoSacado << OnlyNumber(s.CNPJCPF)
             << s.NomeSacado << s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento << s.Bairro
             << OnlyNumber(s.CEP) << s.Cidade << s.UF << s.SacadoAvalista.NomeAvalista
             << qint64(aRemessa.size() + 1);
    aRemessa.append(MaiusculasAZ(registro.Texto()));

    const QString mensagem = MontaInstrucoesCNAB400(&t, int(aRemessa.size() + 1));
    if (!mensagem.isEmpty()) aRemessa.append(MaiusculasAZ(mensagem));
    if (t.ListaDadosNFe().Count() > 0) GerarRegistrosNFe(&t, aRemessa);
}

QString TVizeBancoDaycoval::MontaInstrucoesCNAB400(TVizeTitulo* ATitulo, int nRegistro) {
    const QStringList& linhas = ATitulo->Mensagem;
    if (linhas.isEmpty()) return {};
    QString texto = u"20"_s;
    for (int i = 0; i < qMin<qsizetype>(4, linhas.size()); ++i)
        texto += CampoA(linhas[i], 69);
    return CampoA(texto, 394) + CampoZ(nRegistro, 6);
}

void TVizeBancoDaycoval::GerarRegistrosNFe(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    PlataformaABC::AcrescentarNFe400(*ATitulo, aRemessa);
}

int TVizeBancoDaycoval::DefinePosicaoNossoNumeroRetorno() {
    if (VIZeBoleto().LerNossoNumeroCompleto) {
        if (fpLayoutVersaoArquivo == 3) return 86;
        if (fpLayoutVersaoArquivo == 4) return 84;
    }
    return 63;
}

// Versions 3 and 4 return 8 digits; version 6, and any other, 10.
int TVizeBancoDaycoval::TamanhoNossoNumeroRetorno() {
    const int tamanho = (fpLayoutVersaoArquivo == 3 || fpLayoutVersaoArquivo == 4) ? 8 : 10;
    return VIZeBoleto().LerNossoNumeroCompleto ? tamanho + 1 : tamanho;
}

void TVizeBancoDaycoval::LerRetorno400(QStringList& ARetorno) {
    fpNumero = 707;
    fpNome = u"Banco Daycoval"_s;
    LerRetorno400Com(ARetorno, fpLeitura400);
}

void TVizeBancoDaycoval::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& cedente = Cedente();
    const QString& header = ARetorno[0];
    const QString primeiro = ARetorno.value(1);
    const QString codigoEmpresa = Copy(header, 27, 20).trimmed();
    const QString nome = Copy(header, 47, 30).trimmed();
    boleto.NumeroArquivo = StrToIntDef(CopyView(header, 109, 5), 0);
    boleto.DataArquivo = DataDDMMYY(Copy(header, 95, 6));
    const bool cpf = StrToIntDef(CopyView(primeiro, 2, 2), 0) == 1;
    const QString documento = cpf ? Copy(primeiro, 7, 11) : Copy(primeiro, 4, 14);
    if (!boleto.LeCedenteRetorno && CampoN(codigoEmpresa, 20) != CampoN(cedente.CodigoCedente, 20))
        throw qelt::Exception(u"Código da Empresa do arquivo inválido."_s);
    cedente.SetTipoInscricao(cpf ? pFisica : pJuridica);
    if (boleto.LeCedenteRetorno) {
        cedente.SetCNPJCPF(documento);
        cedente.CodigoCedente = codigoEmpresa;
        cedente.Nome = nome;
    }
}

void TVizeBancoDaycoval::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                              const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    t.NossoNumeroCorrespondente = Copy(ALinha, 95, 13);
    const QString carac = Copy(ALinha, 108, 1);
    if (carac == u"1")
        t.CaracTitulo = tcSimples;
    else if (carac == u"2")
        t.CaracTitulo = tcVinculada;
    else if (carac == u"3")
        t.CaracTitulo = tcCaucionada;
    else if (carac == u"4")
        t.CaracTitulo = tcDescontada;
    else if (carac == u"5")
        t.CaracTitulo = tcDiretaEspecial;
    DefineRejeicaoComplementoRetorno(ALinha, ATitulo);
}

void TVizeBancoDaycoval::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    for (int pos = 378; pos <= 384; pos += 2) {
        const QString motivo = Copy(ALinha, pos, 2).trimmed();
        if (motivo.isEmpty() || motivo == u"00") continue;
        t.MotivoRejeicaoComando.append(motivo);
        t.DescricaoMotivoRejeicaoComando.append(
            CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, motivo));
    }
}

QList<const TDescricaoRegistro*> TVizeBancoDaycoval::DescricoesRegistros() const {
    return DescricoesDados::Lista(u"daycoval", u"Todas");
}

// The code tables are data in the folder's "textos.tsv".
const TTabelaOcorrencias& TVizeBancoDaycoval::Ocorrencias() {
    return TextosDados::Ocorrencias(u"daycoval", u"Ocorrencias", u"Descricoes", 2, toRetornoOutrasOcorrencias,
                                    u"Ocorrencias.Tipos");
}

const TTabelaOcorrencias* TVizeBancoDaycoval::TabelaOcorrencias() const {
    return &Ocorrencias();
}

TVizeTipoOcorrencia TVizeBancoDaycoval::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return TextosDados::Ocorrencias(u"daycoval", u"kRemessasDaycoval", u"", 1, toRemessaRegistrar)
        .Tipo(CodOcorrencia);
}

QString TVizeBancoDaycoval::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                         const QString& CodMotivo) {
    const char16_t* tabela = TipoOcorrencia == toRetornoBaixaRejeitada       ? u"kBaixasDaycoval"
                             : TipoOcorrencia == toRetornoInstrucaoRejeitada ? u"kInstrucoesDaycoval"
                             : TipoOcorrencia == toRetornoRegistroRecusado   ? u"Entradas"
                                                                             : nullptr;
    if (!tabela) return {};
    const QString texto = QString::fromUtf8(TextosDados::TextoDoCodigo(u"daycoval", tabela, CodMotivo));
    return texto.isEmpty() ? CodMotivo + u"-Motivo desconhecido"_s : texto;
}

} // namespace qelt::collection
