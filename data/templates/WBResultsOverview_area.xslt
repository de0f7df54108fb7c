<?xml version="1.0" encoding="UTF-8"?>
<!-- The residential result overview. The program calculates no dwellings, so there is no residential
     building to read: the template answers an empty overview. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="xml" encoding="UTF-8" indent="yes"/>
  <xsl:template match="/">
    <Ergebnisuebersicht caption="Ergebnisübersicht Wohnbau"/>
  </xsl:template>
</xsl:stylesheet>
