"""Finds the recipes, makes their assets and keeps a pack folder up to date."""
